#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TUtilitaireHttpDialogueServeur;

// Base of the write requests: the entry goes whole to the data server through the web-write
// dialogue. A request that waits for the answer hands the browser "_SignatureAttente_"; the
// browser repeats the call with it until the report ("RapportSaisie") is there.
class TRequeteHttpSaisie : public TConteneurHttpSecurite {
  CALVANE_CLASSE(TRequeteHttpSaisie, TConteneurHttpSecurite)

 public:
  TRequeteHttpSaisie(IBaseScolaireEspaces* ABase, TUtilitaireHttpDialogueServeur& ADialogue,
                     bool AAttendreReponse, bool AAvecTrace, int32_t AGenreSaisie);

  // AIdSaisie is the browser's entry identifier ("idSaisie" of the call).
  void Executer(TParametresHttpConsultation& AParametres, const std::string& AIdSaisie,
                int64_t ATailleMaxPieceJointe);
  virtual void Envoyer(TParametresHttpConsultation& AParametres, const std::string& AIdSaisie,
                       int64_t ATailleMaxPieceJointe);
  virtual void TraiterReponse(TParametresHttpConsultation& AParametres,
                              const boost::json::object& AReponse,
                              const std::string& AParametresSaisie);
  // Adds the user's pending data-change notifications to the reply's signature; nothing here.
  virtual void AjouterNotifications(TParametresHttpConsultation&) {}
  // The class that answers the request; a stand-in names the handler that will replace it.
  virtual std::string NomClasseRequete() const { return std::string(Classe().Nom); }

  int32_t GenreSaisie() const { return FGenreSaisie; }
  bool AvecTrace() const { return FAvecTrace; }
  bool AttendreReponse() const { return FAttendreReponse; }
  TUtilitaireHttpDialogueServeur& Dialogue() const { return FDialogue; }

 protected:
  // Replaces "InfosSaisie" of the request root with the server's own and moves the "fichiers"
  // of the non-secured data into the root.
  void PreparerInfosSaisie(TParametresHttpConsultation& AParametres);

 private:
  void TraiterRepetition(TParametresHttpConsultation& AParametres);

  TUtilitaireHttpDialogueServeur& FDialogue;
  TRef<TUtilitaireHttpExceptionRequete> FUtilitaireException;
  int32_t FGenreSaisie;
  bool FAvecTrace;
  bool FAttendreReponse;
};

}  // namespace calvane

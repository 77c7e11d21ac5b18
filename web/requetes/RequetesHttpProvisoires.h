#pragma once

#include <string>

#include "web/requetes/RequeteHttpConsultationWeb.h"

namespace calvane {

// Holds the place of a read request whose handler is not written yet: the name is known and
// its controls run, but the call is answered "Erreur" with one line of the journal
// "Exceptions" naming the handler that will answer it.
class TRequeteHttpConsultationProvisoire : public TRequeteHttpConsultationWeb {
  CALVANE_CLASSE(TRequeteHttpConsultationProvisoire, TRequeteHttpConsultationWeb)

 public:
  TRequeteHttpConsultationProvisoire(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires,
                                     std::string AClasseAttendue)
      : TRequeteHttpConsultationWeb(ABase, AUtilitaires),
        FClasseAttendue(std::move(AClasseAttendue)) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;
  std::string NomClasseRequete() const override { return FClasseAttendue; }

 private:
  std::string FClasseAttendue;
};

// The same for a write whose own handler (a check before forwarding) is not written yet:
// nothing is forwarded to the data server.
class TRequeteHttpSaisieProvisoire : public TRequeteHttpSaisieWeb {
  CALVANE_CLASSE(TRequeteHttpSaisieProvisoire, TRequeteHttpSaisieWeb)

 public:
  TRequeteHttpSaisieProvisoire(IBaseScolaireEspaces* ABase,
                               TUtilitaireHttpDialogueServeur& ADialogue, int32_t AGenreSaisie,
                               TListeUtilitaires& AUtilitaires, std::string AClasseAttendue)
      : TRequeteHttpSaisieWeb(ABase, ADialogue, true, true, AGenreSaisie, AUtilitaires),
        FClasseAttendue(std::move(AClasseAttendue)) {}

  void Envoyer(TParametresHttpConsultation& AParametres, const std::string& AIdSaisie,
               int64_t ATailleMaxPieceJointe) override;
  std::string NomClasseRequete() const override { return FClasseAttendue; }

 private:
  std::string FClasseAttendue;
};

// The line written for a call to a request that is not available yet.
void SignalerRequeteIndisponible(TParametresHttpConsultation& AParametres,
                                 const std::string& AClasse);

}  // namespace calvane

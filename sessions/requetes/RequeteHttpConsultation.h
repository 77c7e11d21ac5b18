#pragma once

#include <exception>
#include <string>

#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/securite/ControleSecurite.h"

namespace calvane {

// The message of a refused call.
std::string MessageDroitsInsuffisants();

// What a request does with an exception of its handler or of its controls. A failed decipherment
// and an expired access are left to the dialogue (false), which ends the session; anything else
// becomes "Erreur" in the reply's signature, with the rights message for a security refusal and
// the exception's own text for one that carries a message for the user, and a line of the
// journal "Exceptions" headed by AUtilitaire (true).
bool TraiterExceptionDeRequete(const std::exception& AException,
                               TParametresHttpConsultation& AParametres,
                               const std::string& AUtilitaire);

// The requests' own handling of their exceptions, as TraiterExceptionDeRequete.
class TUtilitaireHttpExceptionRequete : public TObjetInterfacable {
  CALVANE_CLASSE(TUtilitaireHttpExceptionRequete, TObjetInterfacable)

 public:
  // True when the exception is taken.
  virtual bool Traiter(const std::exception& AException, TParametresHttpConsultation& AParametres);
};

// Base of the read requests: the member and tab of the call, the security controls, then the
// request's own handler.
class TRequeteHttpConsultation : public TConteneurHttpSecurite {
  CALVANE_CLASSE(TRequeteHttpConsultation, TConteneurHttpSecurite)

 public:
  explicit TRequeteHttpConsultation(IBaseScolaireEspaces* ABase = nullptr);

  void Executer(TParametresHttpConsultation& AParametres);
  virtual void TraiterAttente(TParametresHttpConsultation& AParametres) { Traiter(AParametres); }
  virtual void Traiter(TParametresHttpConsultation& AParametres) = 0;
  // Adds the user's pending data-change notifications to the reply's signature; nothing here.
  virtual void AjouterNotifications(TParametresHttpConsultation&) {}
  // The class that answers the request; a stand-in names the handler that will replace it.
  virtual std::string NomClasseRequete() const { return std::string(Classe().Nom); }

  TUtilitaireHttpExceptionRequete& UtilitaireException() { return *FUtilitaireException; }

 protected:
  // In a family's space a call is about the pupil the family follows: another pupil that the
  // browser names is refused with the rights message.
  void RefuserAutreEleveQueLeMembre(const TParametresHttpConsultation& AParametres,
                                    uint32_t AEleve) const;

 private:
  TRef<TUtilitaireHttpExceptionRequete> FUtilitaireException;
};

// Marks the reply of a session whose data server is in exclusive mode.
void SignalerModeExclusif(TParametresHttpConsultation& AParametres);

}  // namespace calvane

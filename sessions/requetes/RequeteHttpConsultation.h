#pragma once

#include <exception>
#include <string>

#include "sessions/requetes/ParametresHttpConsultation.h"
#include "sessions/securite/ControleSecurite.h"

namespace calvane {

// The message of a refused call.
std::string MessageDroitsInsuffisants();

// What the requests do with an exception of their handler or of their controls: a security
// refusal that does not end the session becomes "Erreur" and the rights message in the reply's
// signature and a line of the journal "Exceptions"; anything else is left to the dialogue.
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

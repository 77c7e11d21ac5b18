#pragma once

#include <utility>

#include "sessions/requetes/RequeteHttpConsultation.h"
#include "sessions/requetes/RequeteHttpSaisie.h"

namespace calvane {

class TListeUtilitaires;

// The rights that the page of the call's user keeps for the session, in the reply's signature
// when the session has not been sent them yet.
void AjouterNotificationsWeb(TListeUtilitaires& AUtilitaires,
                             TParametresHttpConsultation& AParametres);

// Base of the read requests of the web spaces: every reply, refused or not, carries the
// rights the user's page keeps for the session, the first time and after they changed.
class TRequeteHttpConsultationWeb : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpConsultationWeb, TRequeteHttpConsultation)

 public:
  TRequeteHttpConsultationWeb(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void AjouterNotifications(TParametresHttpConsultation& AParametres) override;
  TListeUtilitaires& Utilitaires() const { return FUtilitaires; }

 private:
  TListeUtilitaires& FUtilitaires;
};

// A write request of the web spaces: a write that does not wait for the data server gives the
// same rights as a read in its reply.
class TRequeteHttpSaisieWeb : public TRequeteHttpSaisie {
  CALVANE_CLASSE(TRequeteHttpSaisieWeb, TRequeteHttpSaisie)

 public:
  TRequeteHttpSaisieWeb(IBaseScolaireEspaces* ABase, TUtilitaireHttpDialogueServeur& ADialogue,
                        bool AAttendreReponse, bool AAvecTrace, int32_t AGenreSaisie,
                        TListeUtilitaires& AUtilitaires)
      : TRequeteHttpSaisie(ABase, ADialogue, AAttendreReponse, AAvecTrace, AGenreSaisie),
        FUtilitaires(AUtilitaires) {}

  void AjouterNotifications(TParametresHttpConsultation& AParametres) override;
  TListeUtilitaires& Utilitaires() const { return FUtilitaires; }

 private:
  TListeUtilitaires& FUtilitaires;
};

// A read request of a lower layer (the publisher's) answered the same way in the web spaces.
template <class TRequete>
class TRequeteHttpNotifieeWeb : public TRequete {
 public:
  template <class... TArguments>
  explicit TRequeteHttpNotifieeWeb(TListeUtilitaires& AUtilitaires, TArguments&&... AArguments)
      : TRequete(std::forward<TArguments>(AArguments)...), FUtilitaires(AUtilitaires) {}

  void AjouterNotifications(TParametresHttpConsultation& AParametres) override {
    AjouterNotificationsWeb(FUtilitaires, AParametres);
  }

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

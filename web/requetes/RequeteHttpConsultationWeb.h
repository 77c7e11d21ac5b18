#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"
#include "sessions/requetes/RequeteHttpSaisie.h"

namespace calvane {

class TListeUtilitaires;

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

}  // namespace calvane

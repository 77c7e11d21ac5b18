#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "FicheEleve": the sheet of one pupil for a teacher or a staff member: identity and
// schooling, with details and guardians as the user's rights allow. No state; main thread
// only.
class TRequeteHttpFicheEleve : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpFicheEleve, TRequeteHttpConsultation)

 public:
  TRequeteHttpFicheEleve(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

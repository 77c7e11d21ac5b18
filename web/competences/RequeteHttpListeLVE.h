#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageCompetences_ListeLVE": the modern-language services of a pupil whose class has the
// language evaluated at level A2, and the one chosen for his exam; otherwise a message saying
// the class has no such evaluation. In the family spaces the pupil is the one followed. No
// state; main thread only.
class TRequeteHttpListeLVE : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeLVE, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeLVE(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

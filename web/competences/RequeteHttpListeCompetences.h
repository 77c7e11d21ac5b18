#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeCompetences": the pillar of the request (the computing pillar when a class or group is
// named without one) and, at the second stage of mathematics, the science pillar, as one flat
// list; on the grid tab each pillar is followed by its elements at the stage and their
// competences, or their sub-items when the stage validates sub-items. No state; main thread
// only.
class TRequeteHttpListeCompetences : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeCompetences, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeCompetences(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

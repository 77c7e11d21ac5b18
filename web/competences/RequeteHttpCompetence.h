#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageCompetences": the validation page of one pupil (or a multi-selection) for one pillar at
// one stage, with the evaluations that concern the pupil; teachers and staff see the locks of
// the validations. No state; main thread only.
class TRequeteHttpCompetence : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpCompetence, TRequeteHttpConsultation)

 public:
  TRequeteHttpCompetence(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

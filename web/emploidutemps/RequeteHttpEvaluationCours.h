#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "EvaluationCours": for a teacher who wants to move one of his courses ("cours") in a week
// ("numeroSemaine"), possibly with another length ("duree"), every place of the week with the
// diagnostics that keep the course from it, and the resources of the course they come from.
// The teacher needs the right to move his courses and must teach the course that week. No state
// between calls; main thread only.
class TRequeteHttpEvaluationCours : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpEvaluationCours, TRequeteHttpConsultation)

 public:
  TRequeteHttpEvaluationCours(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageEvaluations": the acquisition levels, then the evaluations of earlier years and of this
// year at a stage (a teacher's of his service, a staff member's of his class or group), then the
// pupils of the class or group. The stage is required. No state; main thread only.
class TRequeteHttpEvaluations : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpEvaluations, TRequeteHttpConsultation)

 public:
  TRequeteHttpEvaluations(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

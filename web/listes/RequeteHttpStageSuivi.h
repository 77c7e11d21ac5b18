#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageAppreciationFinDeStage": one internship of the given pupil with its company, tutors,
// teachers and their appraisals, and its follow-up events as the space may see them. An
// internship of another pupil writes nothing. No state; main thread only.
class TRequeteHttpStageSuivi : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpStageSuivi, TRequeteHttpConsultation)

 public:
  TRequeteHttpStageSuivi(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageStage.General": the lists of the internship page. The pupils to choose from (in the
// company space those whose internships the connected tutor follows, with whether the company
// may edit the teaching annex; elsewhere the pupil list of the space), the follow-up event
// kinds with their colours and the internship places. No state; main thread only.
class TRequeteHttpStageGeneral : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpStageGeneral, TRequeteHttpConsultation)

 public:
  TRequeteHttpStageGeneral(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

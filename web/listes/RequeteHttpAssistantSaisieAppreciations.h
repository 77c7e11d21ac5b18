#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageAssistantSaisieAppreciations": the ready-made appraisals a teacher may pick from, by
// family kind, the kinds chosen by the tab of the call (none for a tab without appraisals).
// No state between calls; main thread only.
class TRequeteHttpAssistantSaisieAppreciations : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpAssistantSaisieAppreciations, TRequeteHttpConsultation)

 public:
  TRequeteHttpAssistantSaisieAppreciations(IBaseScolaireEspaces* ABase,
                                           TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

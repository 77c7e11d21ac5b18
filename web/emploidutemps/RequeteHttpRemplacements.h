#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageRemplacements": the pupil's lessons of the weeks asked that were cancelled while one of
// their teachers was absent, each with the lessons given in its place, and the totals of the
// replaced time and (when the school shows what was not replaced) of the time not replaced.
// No state between calls; main thread only.
class TRequeteHttpRemplacements : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpRemplacements, TRequeteHttpConsultation)

 public:
  TRequeteHttpRemplacements(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ResultatsQCM": the results of one run of a quiz, or of all the runs of a quiz, pupil by
// pupil with each answer, score, time and feeling, then the per-question totals and the
// averages; a selection that cannot be shown answers its message. No state; main thread only.
class TRequeteHttpResultatsQCM : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpResultatsQCM, TRequeteHttpConsultation)

 public:
  TRequeteHttpResultatsQCM(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

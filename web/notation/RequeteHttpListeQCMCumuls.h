#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "listeQCMCumuls": the quizzes a tab offers for choosing (the teacher's own, the school's or a
// publisher's), grouped by subject and level, each element with its place in the chooser; a
// message when there is none. No state; main thread only.
class TRequeteHttpListeQCMCumuls : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeQCMCumuls, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeQCMCumuls(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

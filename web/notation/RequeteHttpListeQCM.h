#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "listeQCM": the connected teacher's own quizzes in title order, each followed by its runs.
// No state; main thread only.
class TRequeteHttpListeQCM : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeQCM, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeQCM(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

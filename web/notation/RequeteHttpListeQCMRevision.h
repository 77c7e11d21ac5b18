#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "listeQCMRevision": the quiz runs of the lesson contents of the selected pupil's courses over
// the school year, in the weeks he attends them, as he may replay them. No state; main thread
// only.
class TRequeteHttpListeQCMRevision : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeQCMRevision, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeQCMRevision(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

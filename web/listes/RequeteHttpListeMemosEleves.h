#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeMemosEleves": the memos about a pupil shown to teachers and still on alert at the
// date asked, for the roll-call page. No state; main thread only.
class TRequeteHttpListeMemosEleves : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeMemosEleves, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeMemosEleves(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

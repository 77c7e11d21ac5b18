#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeMois": the months of the school year for the date pickers, months without a working day
// left out. No state; main thread only.
class TRequeteHttpListeMois : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeMois, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeMois(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

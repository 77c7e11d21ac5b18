#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeElevesGAEV": for one support course and one week, every pupil of the course's class parts
// with whether he attends, belongs to a sibling part, is free or is away, and why. No state; main
// thread only.
class TRequeteHttpListeElevesGAEV : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeElevesGAEV, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeElevesGAEV(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListePaliers": the stages a class (the pupil's class on the report tab) or a group works on,
// for one pillar when one applies (the computing pillar on the certificate tabs), labelled by
// their European-framework equivalence for a language. The tab and the class or group are
// required. No state; main thread only.
class TRequeteHttpListePaliers : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListePaliers, TRequeteHttpConsultation)

 public:
  TRequeteHttpListePaliers(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

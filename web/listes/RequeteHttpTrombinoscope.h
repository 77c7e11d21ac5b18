#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageTrombinoscope": the pupils of a class, or of a group's components, over a grading period
// (the school year when the period has no dates), each with whether he has a photo. An unknown
// class, group or period is a request error. No state; main thread only.
class TRequeteHttpTrombinoscope : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpTrombinoscope, TRequeteHttpConsultation)

 public:
  TRequeteHttpTrombinoscope(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

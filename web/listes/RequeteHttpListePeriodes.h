#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListePeriodes": the grading periods of the class or group named by "Ressource", with the
// year entry in the teachers' space; an empty list for any other kind of resource. No state;
// main thread only.
class TRequeteHttpListePeriodes : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListePeriodes, TRequeteHttpConsultation)

 public:
  TRequeteHttpListePeriodes(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

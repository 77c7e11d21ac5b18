#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeSalles": the rooms of the room-timetable tab as a tree, the rooms of no group first
// level, each group with the array of its member rooms. A room is written once even when the
// groups of a damaged base link in a cycle; the rooms only such groups hold come last. No state
// between calls; main thread only.
class TRequeteHttpListeSalles : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeSalles, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeSalles(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

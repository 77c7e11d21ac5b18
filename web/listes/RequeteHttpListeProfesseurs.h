#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeProfesseurs": the teachers a teacher may pick for a timetable: all of them, unless his
// profile keeps him to his teaching teams. No state; main thread only.
class TRequeteHttpListeProfesseurs : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeProfesseurs, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeProfesseurs(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

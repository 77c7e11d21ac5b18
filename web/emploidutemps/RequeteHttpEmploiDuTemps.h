#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageEmploiDuTemps": the timetable of the resource that the space and the tab choose, with
// its cancelled courses; on the homework-book entry tab, also whether the teacher keeps entries
// that no course of his holds any more ("existeCDTsDetaches"). No state between calls; main
// thread only.
class TRequeteHttpEmploiDuTemps : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpEmploiDuTemps, TRequeteHttpConsultation)

 public:
  TRequeteHttpEmploiDuTemps(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

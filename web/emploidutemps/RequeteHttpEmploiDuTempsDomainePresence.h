#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageEmploiDuTemps_DomainePresence": the weeks in which the resource of the page really has
// courses, shown beside its timetable (with a pupil's internship days). No state between calls;
// main thread only.
class TRequeteHttpEmploiDuTempsDomainePresence : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpEmploiDuTempsDomainePresence, TRequeteHttpConsultation)

 public:
  TRequeteHttpEmploiDuTempsDomainePresence(IBaseScolaireEspaces* ABase,
                                           TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

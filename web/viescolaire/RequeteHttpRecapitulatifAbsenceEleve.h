#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "RecapitulatifAbsenceEleve": for the session's pupil and the period ("DateDebut",
// "DateFin"), the time followed per subject and the time missed through absence, lesson or
// school exclusion, in seconds. A message when the school publishes no school life to the
// space. No state between calls; main thread only.
class TRequeteHttpRecapitulatifAbsenceEleve : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpRecapitulatifAbsenceEleve, TRequeteHttpConsultation)

 public:
  TRequeteHttpRecapitulatifAbsenceEleve(IBaseScolaireEspaces* ABase,
                                        TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

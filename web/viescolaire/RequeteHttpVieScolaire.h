#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PagePresence": the session's pupil's school-life events of the period ("DateDebut",
// "DateFin"), his absences counted by receivable reason or not, and the time he missed per
// subject through absences, exclusions and infirmary visits. A message when the school
// publishes no school life to the space. No state between calls; main thread only.
class TRequeteHttpVieScolaire : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpVieScolaire, TRequeteHttpConsultation)

 public:
  TRequeteHttpVieScolaire(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

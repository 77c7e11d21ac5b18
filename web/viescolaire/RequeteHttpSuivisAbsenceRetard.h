#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageSuivisAbsenceRetard" of the staff space: for one pupil ("Eleve") and one day
// ("DateDebut", brought into the school year), each follow-up of his absences, lateness,
// boarding absences and missed meals of that day (the event's head line, then the exchanges with
// the family), and the lists the entry form asks for. A staff member sees only the pupils of
// the classes he follows and needs the right to enter follow-ups. No state between calls; main
// thread only.
class TRequeteHttpSuivisAbsenceRetard : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpSuivisAbsenceRetard, TRequeteHttpConsultation)

 public:
  TRequeteHttpSuivisAbsenceRetard(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

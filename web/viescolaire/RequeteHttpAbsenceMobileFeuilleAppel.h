#pragma once

#include <cstdint>

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// How a call sheet shows its pupils: by the lesson's columns, or by their detail of the day.
enum TypeHttpGenreAffichageSaisieAbsences : uint8_t {
  AffichageSaisieAbsences_Cours = 0,
  AffichageSaisieAbsences_Journee = 1,
};

// "PageMobileFeuilleAppel": the call sheet of a lesson ("Cours") on a date ("Date") for the
// mobile teacher: the default lateness duration, the grid place of the date, whether he may
// delete the absences school life entered, and one line per pupil of the lesson that day with
// his school-life detail of the day. A lesson the teacher does not teach is refused. No state
// between calls; main thread only.
class TRequeteHttpAbsenceMobileFeuilleAppel : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpAbsenceMobileFeuilleAppel, TRequeteHttpConsultation)

 public:
  TRequeteHttpAbsenceMobileFeuilleAppel(IBaseScolaireEspaces* ABase,
                                        TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

#pragma once

#include <cstdint>

#include "sessions/horloge/HorlogeSessions.h"
#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageSaisieAbsences": the call sheet of a lesson ("Cours"), or of a class or group on a date
// ("Classe", "Groupe", "Date"), for a teacher or a staff member: its places, the period from
// which events are counted and its choices, the columns the user may enter, and one line per
// pupil of the sheet (pupils on an internship apart). A staff member in charge of none of the
// lesson's classes or groups gets only a message. Reads "now" from the clock to place a sheet
// without lesson; no state between calls; main thread only.
class TRequeteHttpAbsenceSaisie : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpAbsenceSaisie, TRequeteHttpConsultation)

 public:
  TRequeteHttpAbsenceSaisie(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires,
                            const THorlogeSessions& AHorloge = THorlogeSessions::Systeme())
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires), FHorloge(AHorloge) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
  const THorlogeSessions& FHorloge;
};

}  // namespace calvane

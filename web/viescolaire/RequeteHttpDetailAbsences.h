#pragma once

#include "sessions/horloge/HorlogeSessions.h"
#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "DetailAbsences": the detail of one kind of school-life event ("Absence", its "G") of a
// pupil ("Eleve") from the counting date ("DateDecompte") to the end place ("PlaceFin"), as a
// cell of the call sheet unfolds: by pupil without a lesson ("Cours"), else by the subjects of
// the lessons the events met. The display tables live for the call only. Reads "now" from the
// clock for open absences; no state between calls; main thread only.
class TRequeteHttpDetailAbsences : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpDetailAbsences, TRequeteHttpConsultation)

 public:
  TRequeteHttpDetailAbsences(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires,
                             const THorlogeSessions& AHorloge = THorlogeSessions::Systeme())
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires), FHorloge(AHorloge) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
  const THorlogeSessions& FHorloge;
};

}  // namespace calvane

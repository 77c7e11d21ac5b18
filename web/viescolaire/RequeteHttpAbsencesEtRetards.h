#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageAbsencesEtRetards": for a staff member whose rights let him consult absences, every
// pupil absence that meets the period ("DateDebut", "DateFin"), then every lateness of it;
// nothing otherwise. No state between calls; main thread only.
class TRequeteHttpAbsencesEtRetards : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpAbsencesEtRetards, TRequeteHttpConsultation)

 public:
  TRequeteHttpAbsencesEtRetards(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

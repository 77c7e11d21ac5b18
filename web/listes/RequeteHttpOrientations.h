#pragma once

#include <cstdint>

#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;
struct TypeClasse;

// "PageOrientations": for the pupil a parent follows, the phase of the orientation year that
// is open, the orientation rows it shows and, during a round of requests, the choices offered.
// No state; main thread only.
class TRequeteHttpOrientations : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpOrientations, TRequeteHttpConsultation)

 public:
  TRequeteHttpOrientations(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

  // The phase (0 to 6) of the class's orientation dates on ADate, the dates taken without
  // time; a class graded yearly has no first round (phases 1 to 3 count as 0).
  static int32_t Phase(const TypeClasse& AClasse, TDateTime ADate);

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane

#pragma once

#include <cstdint>

#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TBaseXi;

// Base of the grade requests: each sets the grading context that the average procedures read
// before it computes, since the context is shared by every request of the process. Main thread
// only.
class TUtilitaireHttpGlobalesCalvane : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TUtilitaireHttpGlobalesCalvane, TRequeteHttpConsultation)

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  // The teacher, the period and its mode, the period's selection on the year's grading dates,
  // the notation genre of the group, else of the class, else of the period (kept when none is
  // given), and the per-genre period choices reset with the genre's choice taken from the period.
  static void PreparerContexteNotation(TBaseXi& ABase, uint32_t AProfesseur, uint32_t APeriode,
                                       uint32_t AGroupe, uint32_t AClasse, TypeChoixNotation AMode);
};

}  // namespace calvane

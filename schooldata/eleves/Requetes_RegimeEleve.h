#pragma once

// Whether a pupil takes a meal at the school canteen on a date: his regime must serve it, his
// weekly regime must keep it on that weekday, and the day must be a working day. Holds no
// state; main thread only.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/valeurs/TypeGenreRepasEleve.h"

namespace calvane {

class TRequetesRegimeEleve : public TRequetesXi {
  CALVANE_CLASSE(TRequetesRegimeEleve, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesRegimeEleve(TXiEleve& AEleves, TXiRegimeEleve& ARegimes, TRequetesPlaces& APlaces,
                       const TParametresGrille& AGrille)
      : FEleves(AEleves), FRegimes(ARegimes), FPlaces(APlaces), FGrille(AGrille) {}

  // The pupil exists, the regime of his current schooling serves the meal, his weekly regime
  // keeps it on the date's weekday (counted from the grid week's first day), and the date is a
  // working day that is no bank holiday.
  bool EstInscritAuRepas(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate);
  // True when he takes the meal on at least one day from ADebut's day to AFin.
  bool EstInscritAuRepasSurPeriode(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADebut,
                                   TDateTime AFin);

 private:
  TXiEleve& FEleves;
  TXiRegimeEleve& FRegimes;
  TRequetesPlaces& FPlaces;
  const TParametresGrille& FGrille;
};

}  // namespace calvane

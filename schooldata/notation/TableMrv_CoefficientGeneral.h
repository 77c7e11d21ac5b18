#pragma once

// The general coefficient of a subject for a class and grading period, or
// within a simulation or a coefficient set.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeCoefficientGeneral {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSimulation = 0;
  uint32_t NumeroJeuCoefficient = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint16_t Coefficient = 0;
};
BOOST_DESCRIBE_STRUCT(TypeCoefficientGeneral, (),
                      (Ident, NumeroMatiere, NumeroSimulation, NumeroJeuCoefficient, NumeroClasse,
                       NumeroPeriodeNotation, Coefficient))

class TXiCoefficientGeneral : public TXiMrv<TypeCoefficientGeneral> {
  CALVANE_CLASSE(TXiCoefficientGeneral, TXiMrv<TypeCoefficientGeneral>)
};

void EnregistrerTableMrv_CoefficientGeneral(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

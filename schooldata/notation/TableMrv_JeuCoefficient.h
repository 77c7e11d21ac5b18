#pragma once

// The coefficient sets of a class for one grading period.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeJeuCoefficient {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPeriodeNotation = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeJeuCoefficient, (), (Ident, NumeroClasse, NumeroPeriodeNotation, Libelle))

class TXiJeuCoefficient : public TXiMrv<TypeJeuCoefficient> {
  CALVANE_CLASSE(TXiJeuCoefficient, TXiMrv<TypeJeuCoefficient>)
};

void EnregistrerTableMrv_JeuCoefficient(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

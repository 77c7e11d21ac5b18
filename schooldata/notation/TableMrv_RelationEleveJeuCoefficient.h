#pragma once

// The set of coefficients a pupil's averages use in a grading period.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationEleveJeuCoefficient {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroJeuCoefficient = 0;
  uint32_t NumeroPeriodeNotation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationEleveJeuCoefficient, (),
                      (Ident, NumeroEleve, NumeroJeuCoefficient, NumeroPeriodeNotation))

class TXiRelationEleveJeuCoefficient : public TXiMrv<TypeRelationEleveJeuCoefficient> {
  CALVANE_CLASSE(TXiRelationEleveJeuCoefficient, TXiMrv<TypeRelationEleveJeuCoefficient>)
};

void EnregistrerTableMrv_RelationEleveJeuCoefficient(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

#pragma once

// The teaching services an assessment counts for, with its main grading
// period and, optionally, a second one.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationDevoirService {
  uint32_t Ident = 0;
  uint32_t NumeroDevoir = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroPeriodeNotationPrincipale = 0;
  uint32_t NumeroPeriodeNotationSecondaire = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDevoirService, (),
                      (Ident, NumeroDevoir, NumeroService, NumeroPeriodeNotationPrincipale,
                       NumeroPeriodeNotationSecondaire))

class TXiRelationDevoirService : public TXiMrv<TypeRelationDevoirService> {
  CALVANE_CLASSE(TXiRelationDevoirService, TXiMrv<TypeRelationDevoirService>)
};

void EnregistrerTableMrv_RelationDevoirService(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

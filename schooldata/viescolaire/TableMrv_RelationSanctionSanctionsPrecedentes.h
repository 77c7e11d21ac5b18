#pragma once

// The earlier sanctions that a sanction takes up.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationSanctionSanctionsPrecedentes {
  uint32_t Ident = 0;
  uint32_t NumeroSanction = 0;
  uint32_t NumeroSanctionPrecedente = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationSanctionSanctionsPrecedentes, (),
                      (Ident, NumeroSanction, NumeroSanctionPrecedente))

class TXiRelationSanctionSanctionsPrecedentes
    : public TXiMrv<TypeRelationSanctionSanctionsPrecedentes> {
  CALVANE_CLASSE(TXiRelationSanctionSanctionsPrecedentes,
                 TXiMrv<TypeRelationSanctionSanctionsPrecedentes>)
};

void EnregistrerTableMrv_RelationSanctionSanctionsPrecedentes(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

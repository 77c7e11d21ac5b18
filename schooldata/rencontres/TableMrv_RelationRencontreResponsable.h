#pragma once

// The responsible persons who attend a meeting.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationRencontreResponsable {
  uint32_t Ident = 0;
  uint32_t NumeroRencontre = 0;
  uint32_t NumeroResponsable = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationRencontreResponsable, (),
                      (Ident, NumeroRencontre, NumeroResponsable))

class TXiRelationRencontreResponsable : public TXiMrv<TypeRelationRencontreResponsable> {
  CALVANE_CLASSE(TXiRelationRencontreResponsable, TXiMrv<TypeRelationRencontreResponsable>)
};

void EnregistrerTableMrv_RelationRencontreResponsable(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

/*
 * Describes the stored link as a pair of idents from a single table, that of the sanctions, so
 * only the field names tell the two ends apart.
 */
#pragma once

// The stored form of the table "RELATIONSANCTIONSANCTIONSPRECEDENTES": the earlier
// sanctions that a sanction takes up.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/viescolaire/TableMrv_RelationSanctionSanctionsPrecedentes.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationSanctionSanctionsPrecedentes {
  uint32_t Ident = 0;
  uint32_t IdentSanction = 0;
  // The earlier of the two sanctions; IdentSanction is the one that takes it up.
  uint32_t IdentSanctionPrecedente = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSanctionSanctionsPrecedentes, (),
                      (Ident, IdentSanction, IdentSanctionPrecedente))

class TRuzRelationSanctionSanctionsPrecedentes
    : public TRuzXiMrvGenerique<TXiRelationSanctionSanctionsPrecedentes,
                                TypeRuzRelationSanctionSanctionsPrecedentes> {
  CALVANE_CLASSE(TRuzRelationSanctionSanctionsPrecedentes, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Overload resolution on the table type gives the stored class as return type.
TRuzRelationSanctionSanctionsPrecedentes RuzDeTable(const TXiRelationSanctionSanctionsPrecedentes*);

}  // namespace calvane

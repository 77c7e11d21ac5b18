/*
 * Lays out the stored row that joins a level and a competence sub-item, and ties it to
 * TXiRelationSousItemNiveau through the generic conversion base and RuzDeTable.
 */
#pragma once

// The stored form of the table "RELATIONSOUSITEMNIVEAU": competence sub-items per
// level.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveau.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationSousItemNiveau {
  // Other stored rows point to this relation through this ident.
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentSousItem = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSousItemNiveau, (), (Ident, IdentNiveau, IdentSousItem))

class TRuzRelationSousItemNiveau
    : public TRuzXiMrvGenerique<TXiRelationSousItemNiveau, TypeRuzRelationSousItemNiveau> {
  CALVANE_CLASSE(TRuzRelationSousItemNiveau, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Links the table class to its stored class by return type.
TRuzRelationSousItemNiveau RuzDeTable(const TXiRelationSousItemNiveau*);

}  // namespace calvane

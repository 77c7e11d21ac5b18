/*
 * Lays out the stored link between a staff member, a sub-item-and-level relation and a class, and
 * ties it to TXiRelationSousItemNiveauPersonnel through the generic conversion base and
 * RuzDeTable.
 */
#pragma once

// The stored form of the table "RELATIONSOUSITEMNIVEAUPERSONNEL": staff members
// assessing the sub-items of a level.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveau.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveauPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationSousItemNiveauPersonnel {
  uint32_t Ident = 0;
  uint32_t IdentPersonnel = 0;
  // One ident stands for the pair of sub-item and level, which the referenced row holds.
  uint32_t IdentRelationSousItemNiveau = 0;
  uint32_t IdentClasse = 0;
};
// A new field has to be listed here as well as declared above.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSousItemNiveauPersonnel, (),
                      (Ident, IdentPersonnel, IdentRelationSousItemNiveau, IdentClasse))

class TRuzRelationSousItemNiveauPersonnel
    : public TRuzXiMrvGenerique<TXiRelationSousItemNiveauPersonnel,
                                TypeRuzRelationSousItemNiveauPersonnel> {
  CALVANE_CLASSE(TRuzRelationSousItemNiveauPersonnel, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationSousItemNiveauPersonnel RuzDeTable(const TXiRelationSousItemNiveauPersonnel*);

}  // namespace calvane

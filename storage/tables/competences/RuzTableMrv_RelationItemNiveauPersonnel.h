/*
 * Lays out the stored link between a staff member, an item-and-level relation and a class, and
 * ties it to TXiRelationItemNiveauPersonnel through the generic conversion base and RuzDeTable.
 */
#pragma once

// The stored form of the table "RELATIONITEMNIVEAUPERSONNEL": staff members
// assessing the items of a level.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "schooldata/competences/TableMrv_RelationItemNiveauPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationItemNiveauPersonnel {
  uint32_t Ident = 0;
  uint32_t IdentPersonnel = 0;
  // Is the ident of a row in the item-and-level table, not of an item or a level.
  uint32_t IdentRelationItemNiveau = 0;
  uint32_t IdentClasse = 0;
};
// Keep in step with the struct, since unlisted fields are invisible to reflection.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationItemNiveauPersonnel, (),
                      (Ident, IdentPersonnel, IdentRelationItemNiveau, IdentClasse))

class TRuzRelationItemNiveauPersonnel
    : public TRuzXiMrvGenerique<TXiRelationItemNiveauPersonnel,
                                TypeRuzRelationItemNiveauPersonnel> {
  CALVANE_CLASSE(TRuzRelationItemNiveauPersonnel, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationItemNiveauPersonnel RuzDeTable(const TXiRelationItemNiveauPersonnel*);

}  // namespace calvane

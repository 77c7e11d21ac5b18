/*
 * Lays out the stored row that joins a level, a competence item and a subject, and ties it to
 * TXiRelationItemNiveau through the generic conversion base and RuzDeTable.
 */
#pragma once

// The stored form of the table "RELATIONITEMNIVEAU": competence items per level.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationItemNiveau {
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentItem = 0;
  // Refers to the subject table, where the other two references point to the level and competence
  // tables.
  uint32_t IdentMatiereLVE = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationItemNiveau, (),
                      (Ident, IdentNiveau, IdentItem, IdentMatiereLVE))

class TRuzRelationItemNiveau
    : public TRuzXiMrvGenerique<TXiRelationItemNiveau, TypeRuzRelationItemNiveau> {
  CALVANE_CLASSE(TRuzRelationItemNiveau, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Overload resolution on the pointer type leads from the table class to its stored class.
TRuzRelationItemNiveau RuzDeTable(const TXiRelationItemNiveau*);

}  // namespace calvane

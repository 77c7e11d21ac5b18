/*
 * Describes the stored row of a link between a class and a subject, and leaves its conversion to
 * the generic base class, so no conversion is written here.
 */
#pragma once

// The stored form of the table "RELATIONCLASSEMATIERE".

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationClasseMatiere {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentMatiere = 0;
  int32_t Poids = 0;
};
// The described members must stay in step with the struct above.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationClasseMatiere, (), (Ident, IdentClasse, IdentMatiere, Poids))

class TRuzRelationClasseMatiere
    : public TRuzXiMrvGenerique<TXiRelationClasseMatiere, TypeRuzRelationClasseMatiere> {
  CALVANE_CLASSE(TRuzRelationClasseMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationClasseMatiere RuzDeTable(const TXiRelationClasseMatiere*);

}  // namespace calvane

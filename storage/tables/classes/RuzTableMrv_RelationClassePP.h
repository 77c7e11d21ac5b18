#pragma once

// The stored form of the table "RELATIONCLASSEPP": the main teachers of each
// class.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationClassePP {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationClassePP, (), (Ident, IdentClasse, IdentProfesseur))

class TRuzRelationClassePP
    : public TRuzXiMrvGenerique<TXiRelationClassePP, TypeRuzRelationClassePP> {
  CALVANE_CLASSE(TRuzRelationClassePP, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationClassePP RuzDeTable(const TXiRelationClassePP*);

}  // namespace calvane

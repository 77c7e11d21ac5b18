/*
 * Describes the stored record of the relation and leaves its conversion to the generic base class,
 * with no override of its own.
 */
#pragma once

// The stored form of the table "RELATIONGROUPEELEVEGEP".

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/gep/TableMrv_RelationGroupeEleveGEP.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationGroupeEleveGEP {
  uint32_t Ident = 0;
  uint32_t IdentEleveGEP = 0;
  // Unlike the group-division relation, the record has no kind field, so nothing in a row can send
  // this reference to another table.
  uint32_t IdentGroupeGEP = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationGroupeEleveGEP, (), (Ident, IdentEleveGEP, IdentGroupeGEP))

class TRuzRelationGroupeEleveGEP
    : public TRuzXiMrvGenerique<TXiRelationGroupeEleveGEP, TypeRuzRelationGroupeEleveGEP> {
  CALVANE_CLASSE(TRuzRelationGroupeEleveGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationGroupeEleveGEP RuzDeTable(const TXiRelationGroupeEleveGEP*);

}  // namespace calvane

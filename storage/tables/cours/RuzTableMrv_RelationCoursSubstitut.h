#pragma once

// The stored form of the table "RELATIONCOURSSUBSTITUT": the course that
// replaces a normal course over some weeks.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationCoursSubstitut {
  uint32_t Ident = 0;
  uint32_t IdentCoursNormal = 0;
  uint32_t IdentCoursSubstitut = 0;
  TypeDomaine Domaine;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationCoursSubstitut, (),
                      (Ident, IdentCoursNormal, IdentCoursSubstitut, Domaine))

class TRuzRelationCoursSubstitut
    : public TRuzXiMrvGenerique<TXiRelationCoursSubstitut, TypeRuzRelationCoursSubstitut> {
  CALVANE_CLASSE(TRuzRelationCoursSubstitut, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationCoursSubstitut RuzDeTable(const TXiRelationCoursSubstitut*);

}  // namespace calvane

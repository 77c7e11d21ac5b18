#pragma once

// The stored form of the table "RELATIONPROFESSIONSITUATION".

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/responsables/TableMrv_RelationProfessionSituation.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationProfessionSituation {
  uint32_t Ident = 0;
  uint32_t IdentProfession = 0;
  uint32_t IdentSituation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProfessionSituation, (),
                      (Ident, IdentProfession, IdentSituation))

class TRuzRelationProfessionSituation
    : public TRuzXiMrvGenerique<TXiRelationProfessionSituation,
                                TypeRuzRelationProfessionSituation> {
  CALVANE_CLASSE(TRuzRelationProfessionSituation, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationProfessionSituation RuzDeTable(const TXiRelationProfessionSituation*);

}  // namespace calvane

#pragma once

// The stored forms of the tables "RELATIONBOURSEELEVE" and
// "RELATIONBOURSEELEVEGEP": the grants of the pupils and of the pupils of
// the next year's forecast, from bases 24 on.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_RelationBourseEleve.h"
#include "schooldata/eleves/TableMrv_RelationBourseEleveGEP.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationBourseEleve {
  uint32_t Ident = 0;
  uint32_t IdentBourse = 0;
  uint32_t IdentEleve = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationBourseEleve, (), (Ident, IdentBourse, IdentEleve))

struct TypeRuzRelationBourseEleveGEP {
  uint32_t Ident = 0;
  uint32_t IdentBourse = 0;
  uint32_t IdentEleveGEP = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationBourseEleveGEP, (), (Ident, IdentBourse, IdentEleveGEP))

class TRuzRelationBourseEleve
    : public TRuzXiMrvGenerique<TXiRelationBourseEleve, TypeRuzRelationBourseEleve> {
  CALVANE_CLASSE(TRuzRelationBourseEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzRelationBourseEleveGEP
    : public TRuzXiMrvGenerique<TXiRelationBourseEleveGEP, TypeRuzRelationBourseEleveGEP> {
  CALVANE_CLASSE(TRuzRelationBourseEleveGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationBourseEleveGEP RuzDeTable(const TXiRelationBourseEleveGEP*);

TRuzRelationBourseEleve RuzDeTable(const TXiRelationBourseEleve*);

}  // namespace calvane

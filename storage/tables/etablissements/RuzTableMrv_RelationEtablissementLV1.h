#pragma once

// The stored form of the table "RELATIONETABLISSEMENTLV1": the first modern languages of an
// establishment.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/etablissements/TableMrv_RelationEtablissementLV1.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationEtablissementLV1 {
  uint32_t Ident = 0;
  uint32_t IdentEtablissement = 0;
  uint32_t IdentLV1 = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEtablissementLV1, (), (Ident, IdentEtablissement, IdentLV1))

class TRuzRelationEtablissementLV1
    : public TRuzXiMrvGenerique<TXiRelationEtablissementLV1, TypeRuzRelationEtablissementLV1> {
  CALVANE_CLASSE(TRuzRelationEtablissementLV1, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationEtablissementLV1 RuzDeTable(const TXiRelationEtablissementLV1*);

}  // namespace calvane

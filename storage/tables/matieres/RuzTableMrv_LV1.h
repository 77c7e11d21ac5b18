#pragma once

// The stored form of the table "LV1": the first foreign languages.

#include "schooldata/matieres/TableMrv_LV1.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// The stored record is the row as it stands.
using TypeRuzLV1 = TypeLV1;

class TRuzLV1 : public TRuzXiMrvGenerique<TXiLV1, TypeRuzLV1> {
  CALVANE_CLASSE(TRuzLV1, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzLV1 RuzDeTable(const TXiLV1*);

}  // namespace calvane

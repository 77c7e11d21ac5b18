#pragma once

// The stored form of the table "METIER": trades.

#include "schooldata/orientation/TableMrv_Metier.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// The stored record is the row as it stands.
using TypeRuzMetier = TypeMetier;

class TRuzMetier : public TRuzXiMrvGenerique<TXiMetier, TypeRuzMetier> {
  CALVANE_CLASSE(TRuzMetier, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzMetier RuzDeTable(const TXiMetier*);

}  // namespace calvane

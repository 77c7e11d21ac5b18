#pragma once

// The stored form of the table "CONTROLEDEMIPENSION", the canteen's daily
// control: the stored record is the row itself (each per-meal array stored
// midday first).

#include <cstdint>

#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

using TypeRuzControleDemiPension = TypeControleDemiPension;

class TRuzControleDemiPension
    : public TRuzXiMrvGenerique<TXiControleDemiPension, TypeRuzControleDemiPension> {
  CALVANE_CLASSE(TRuzControleDemiPension, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzControleDemiPension RuzDeTable(const TXiControleDemiPension*);

}  // namespace calvane

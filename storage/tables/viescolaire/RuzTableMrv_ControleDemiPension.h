#pragma once

// The stored form of the table "CONTROLEDEMIPENSION", the canteen's daily
// control: the stored record is the row itself (each per-meal array stored
// midday first).

#include <cstdint>

#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

using TypeRuzControleDemiPension = TypeControleDemiPension;

class TRuzControleDemiPension
    : public TRuzXiMrvType<TXiControleDemiPension, TypeRuzControleDemiPension> {
  CALVANE_CLASSE(TRuzControleDemiPension, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzControleDemiPension& ARuz, TypeControleDemiPension& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeControleDemiPension& AArticle, TypeRuzControleDemiPension& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzControleDemiPension RuzDeTable(const TXiControleDemiPension*);

}  // namespace calvane

/*
 * Stores calendar rows in the very type the program works with, so both conversions are whole-row
 * copies that ignore their mode and leave the error untouched. A field added to TypeCalendrier
 * therefore joins the stored row as well.
 */
#pragma once

// The stored form of the table "CALENDRIER".

#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

using TypeRuzCalendrier = TypeCalendrier;

class TRuzCalendrier : public TRuzXiMrvType<TXiCalendrier, TypeRuzCalendrier> {
  CALVANE_CLASSE(TRuzCalendrier, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzCalendrier& ARuz, TypeCalendrier& AArticle, uint8_t,
                      TRef<IErreur>&) override {
    AArticle = ARuz;
  }
  void ArticleVersRuz(const TypeCalendrier& AArticle, TypeRuzCalendrier& ARuz, uint8_t, uint32_t,
                      TRef<IErreur>&) override {
    ARuz = AArticle;
  }
};

TRuzCalendrier RuzDeTable(const TXiCalendrier*);

}  // namespace calvane

#pragma once

// A stored table whose record and in-memory row hold the same fields by
// name: both conversions copy them and refer to no other table.

#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

template <class TXi, class TRuz>
class TRuzXiMrvCopie : public TRuzXiMrvType<TXi, TRuz> {
  using TBase = TRuzXiMrvType<TXi, TRuz>;

 public:
  using TBase::TBase;
  using typename TBase::TypeX;

 protected:
  void RuzVersArticle(const TRuz& ARuz, TypeX& AArticle, uint8_t, TRef<IErreur>&) override {
    CopierChampsHomonymes(ARuz, AArticle);
  }
  void ArticleVersRuz(const TypeX& AArticle, TRuz& ARuz, uint8_t, uint32_t,
                      TRef<IErreur>&) override {
    CopierChampsHomonymes(AArticle, ARuz);
  }
};

}  // namespace calvane

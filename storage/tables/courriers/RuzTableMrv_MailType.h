#pragma once

// The stored form of the table "MAILTYPE": the e-mail templates.

#include "schooldata/courriers/TableMrv_MailType.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// The stored record holds the row's fields, in the same order.
using TypeRuzMailTypeCP = TypeMailTypeCP;

class TRuzMailTypeCP : public TRuzXiMrvType<TXiMailType, TypeRuzMailTypeCP> {
  CALVANE_CLASSE(TRuzMailTypeCP, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzMailTypeCP& ARuz, TypeMailTypeCP& AArticle, uint8_t,
                      TRef<IErreur>&) override {
    AArticle = ARuz;
  }
  void ArticleVersRuz(const TypeMailTypeCP& AArticle, TypeRuzMailTypeCP& ARuz, uint8_t, uint32_t,
                      TRef<IErreur>&) override {
    ARuz = AArticle;
  }
};

class TRuzMailType : public TRuzMailTypeCP {
  CALVANE_CLASSE(TRuzMailType, TRuzMailTypeCP)

 public:
  using TRuzMailTypeCP::TRuzMailTypeCP;
};

TRuzMailType RuzDeTable(const TXiMailType*);

}  // namespace calvane

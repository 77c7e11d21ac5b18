#pragma once

// The stored form of the table "RELATIONCLASSEPREVMEF".

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationClassePrevMef {
  uint32_t Ident = 0;
  uint32_t IdentClassePrev = 0;
  uint32_t IdentMef = 0;
  uint32_t Effectif = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationClassePrevMef, (),
                      (Ident, IdentClassePrev, IdentMef, Effectif))

class TRuzRelationClassePrevMef
    : public TRuzXiMrvType<TXiRelationClassePrevMEF, TypeRuzRelationClassePrevMef> {
  CALVANE_CLASSE(TRuzRelationClassePrevMef, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationClassePrevMef& ARuz, TypeRelationClassePrevMEF& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationClassePrevMEF& AArticle, TypeRuzRelationClassePrevMef& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzRelationClassePrevMef RuzDeTable(const TXiRelationClassePrevMEF*);

}  // namespace calvane

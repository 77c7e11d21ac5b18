#pragma once

// The stored form of the table "RELATIONACTEMEDICALPASSAGEINFIRMERIE": the
// medical acts given during an infirmary visit. Both stored fields hold idents
// although their names say numbers.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationActeMedicalPassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t NumeroPassageInfirmerie = 0;
  uint32_t NumeroActeMedical = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationActeMedicalPassageInfirmerie, (),
                      (Ident, NumeroPassageInfirmerie, NumeroActeMedical))

class TRuzRelationActeMedicalPassageInfirmerie
    : public TRuzXiMrvType<TXiRelationActeMedicalPassageInfirmerie,
                           TypeRuzRelationActeMedicalPassageInfirmerie> {
  CALVANE_CLASSE(TRuzRelationActeMedicalPassageInfirmerie, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationActeMedicalPassageInfirmerie& ARuz,
                      TypeRelationActeMedicalPassageInfirmerie& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationActeMedicalPassageInfirmerie& AArticle,
                      TypeRuzRelationActeMedicalPassageInfirmerie& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzRelationActeMedicalPassageInfirmerie RuzDeTable(const TXiRelationActeMedicalPassageInfirmerie*);

}  // namespace calvane

#pragma once

// The stored form of the table "RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE": the
// symptoms noted during an infirmary visit. Both stored fields hold idents
// although their names say numbers.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationSymptomeMedicalPassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t NumeroPassageInfirmerie = 0;
  uint32_t NumeroSymptomeMedical = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSymptomeMedicalPassageInfirmerie, (),
                      (Ident, NumeroPassageInfirmerie, NumeroSymptomeMedical))

class TRuzRelationSymptomeMedicalPassageInfirmerie
    : public TRuzXiMrvType<TXiRelationSymptomeMedicalPassageInfirmerie,
                           TypeRuzRelationSymptomeMedicalPassageInfirmerie> {
  CALVANE_CLASSE(TRuzRelationSymptomeMedicalPassageInfirmerie, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationSymptomeMedicalPassageInfirmerie& ARuz,
                      TypeRelationSymptomeMedicalPassageInfirmerie& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationSymptomeMedicalPassageInfirmerie& AArticle,
                      TypeRuzRelationSymptomeMedicalPassageInfirmerie& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzRelationSymptomeMedicalPassageInfirmerie RuzDeTable(
    const TXiRelationSymptomeMedicalPassageInfirmerie*);

}  // namespace calvane

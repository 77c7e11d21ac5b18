#pragma once

// The stored form of the pupils' bonuses per service and period
// ("RELATIONELEVESERVICE").

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationEleveService {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentRelationPeriodeService = 0;
  uint16_t Bonus = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEleveService, (),
                      (Ident, IdentEleve, IdentRelationPeriodeService, Bonus))

class TRuzRelationEleveService
    : public TRuzXiMrvType<TXiRelationEleveService, TypeRuzRelationEleveService> {
  CALVANE_CLASSE(TRuzRelationEleveService, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationEleveService& ARuz, TypeRelationEleveService& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationEleveService& AArticle, TypeRuzRelationEleveService& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzRelationEleveService RuzDeTable(const TXiRelationEleveService*);

}  // namespace calvane

#pragma once

// The MEF subjects each forecast service comes from.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiServicePrevisionnel;
class TXiRelationMatiereMEF;

struct TypeRelationServicePrevisionnelMatiereMEF {
  uint32_t Ident = 0;
  uint32_t NumeroServicePrev = 0;
  uint32_t NumeroRelationMatiereMEF = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationServicePrevisionnelMatiereMEF, (),
                      (Ident, NumeroServicePrev, NumeroRelationMatiereMEF))

class TXiRelationServicePrevisionnelMatiereMEF
    : public TXiMrv<TypeRelationServicePrevisionnelMatiereMEF> {
  CALVANE_CLASSE(TXiRelationServicePrevisionnelMatiereMEF,
                 TXiMrv<TypeRelationServicePrevisionnelMatiereMEF>)

 public:
  TXiRelationServicePrevisionnelMatiereMEF(TXiServicePrevisionnel& AServicePrevisionnels,
                                           TXiRelationMatiereMEF& ARelationMatiereMEFs)
      : FServicePrevisionnels(AServicePrevisionnels), FRelationMatiereMEFs(ARelationMatiereMEFs) {}

  void DeclarerReferencements() override;

 private:
  TXiServicePrevisionnel& FServicePrevisionnels;
  TXiRelationMatiereMEF& FRelationMatiereMEFs;
};

void EnregistrerTableMrv_RelationServicePrevisionnelMatiereMEF(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

#pragma once

// The MEF subjects of each forecast structure.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiRelationMatiereMEF;

struct TypeRelationStructureMatiereMEF {
  uint32_t Ident = 0;
  // A row of the forecast structure table, which this program does not hold yet.
  uint32_t NumeroStructure = 0;
  uint32_t NumeroRelationMatiereMEF = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationStructureMatiereMEF, (),
                      (Ident, NumeroStructure, NumeroRelationMatiereMEF))

class TXiRelationStructureMatiereMEF : public TXiMrv<TypeRelationStructureMatiereMEF> {
  CALVANE_CLASSE(TXiRelationStructureMatiereMEF, TXiMrv<TypeRelationStructureMatiereMEF>)

 public:
  explicit TXiRelationStructureMatiereMEF(TXiRelationMatiereMEF& ARelationMatiereMEFs)
      : FRelationMatiereMEFs(ARelationMatiereMEFs) {}

  void DeclarerReferencements() override;

 private:
  TXiRelationMatiereMEF& FRelationMatiereMEFs;
};

void EnregistrerTableMrv_RelationStructureMatiereMEF(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

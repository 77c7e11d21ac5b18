#pragma once

// The mother relation of each daughter relation of a MEF's subjects.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiRelationMatiereMEF;

struct TypeRelationRelationsMatiereMEF {
  uint32_t Ident = 0;
  uint32_t NumeroRelationMere = 0;
  uint32_t NumeroRelationFille = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationRelationsMatiereMEF, (),
                      (Ident, NumeroRelationMere, NumeroRelationFille))

class TXiRelationRelationsMatiereMEF : public TXiMrv<TypeRelationRelationsMatiereMEF> {
  CALVANE_CLASSE(TXiRelationRelationsMatiereMEF, TXiMrv<TypeRelationRelationsMatiereMEF>)

 public:
  explicit TXiRelationRelationsMatiereMEF(TXiRelationMatiereMEF& ARelationMatiereMEFs)
      : FRelationMatiereMEFs(ARelationMatiereMEFs) {}

  void DeclarerReferencements() override;

 private:
  TXiRelationMatiereMEF& FRelationMatiereMEFs;
};

void EnregistrerTableMrv_RelationRelationsMatiereMEF(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

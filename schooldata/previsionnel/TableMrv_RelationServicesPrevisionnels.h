#pragma once

// The father of each son forecast service.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiServicePrevisionnel;

struct TypeRelationServicesPrevisionnels {
  uint32_t Ident = 0;
  uint32_t NumeroServicePere = 0;
  uint32_t NumeroServiceFils = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationServicesPrevisionnels, (),
                      (Ident, NumeroServicePere, NumeroServiceFils))

class TXiRelationServicesPrevisionnels : public TXiMrv<TypeRelationServicesPrevisionnels> {
  CALVANE_CLASSE(TXiRelationServicesPrevisionnels, TXiMrv<TypeRelationServicesPrevisionnels>)

 public:
  explicit TXiRelationServicesPrevisionnels(TXiServicePrevisionnel& AServicePrevisionnels)
      : FServicePrevisionnels(AServicePrevisionnels) {}

  void DeclarerReferencements() override;

 private:
  TXiServicePrevisionnel& FServicePrevisionnels;
};

void EnregistrerTableMrv_RelationServicesPrevisionnels(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

#pragma once

// The forecast services of each forecast class structure.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TXiStructureClassePrev;
class TCatalogueTablesMrv;
class TXiServicePrevisionnel;

struct TypeRelationStructureServiceClassePrev {
  uint32_t Ident = 0;
  // A row of the forecast class structure table, which this program does not hold yet.
  uint32_t NumeroStructure = 0;
  uint32_t NumeroService = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationStructureServiceClassePrev, (),
                      (Ident, NumeroStructure, NumeroService))
TReferences<
    TReference<&TypeRelationStructureServiceClassePrev::NumeroStructure, TXiStructureClassePrev>,
    TReference<&TypeRelationStructureServiceClassePrev::NumeroService, TXiServicePrevisionnel>>
ReferencesArticle(const TypeRelationStructureServiceClassePrev*);

class TXiRelationStructureServiceClassePrev
    : public TXiMrv<TypeRelationStructureServiceClassePrev> {
  CALVANE_CLASSE(TXiRelationStructureServiceClassePrev,
                 TXiMrv<TypeRelationStructureServiceClassePrev>)

 public:
  explicit TXiRelationStructureServiceClassePrev(TXiServicePrevisionnel& AServicePrevisionnels)
      : FServicePrevisionnels(AServicePrevisionnels) {}

  void DeclarerReferencements() override;

 private:
  TXiServicePrevisionnel& FServicePrevisionnels;
};

void EnregistrerTableMrv_RelationStructureServiceClassePrev(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

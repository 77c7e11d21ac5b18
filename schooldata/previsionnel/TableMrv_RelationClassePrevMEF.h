#pragma once

// The MEF of each class of next year's forecast, with its head count.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiClassePrev;
class TXiMEF;

struct TypeRelationClassePrevMEF {
  uint32_t Ident = 0;
  uint32_t NumeroClassePrev = 0;
  uint32_t NumeroMEF = 0;
  uint32_t Effectif = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationClassePrevMEF, (), (Ident, NumeroClassePrev, NumeroMEF, Effectif))
TReferences<TReference<&TypeRelationClassePrevMEF::NumeroClassePrev, TXiClassePrev>,
            TReference<&TypeRelationClassePrevMEF::NumeroMEF, TXiMEF>>
ReferencesArticle(const TypeRelationClassePrevMEF*);

class TXiRelationClassePrevMEF : public TXiMrv<TypeRelationClassePrevMEF> {
  CALVANE_CLASSE(TXiRelationClassePrevMEF, TXiMrv<TypeRelationClassePrevMEF>)

 public:
  static std::unique_ptr<TXiRelationClassePrevMEF> CreerDansBase(TBaseXi& ABase);
  TXiRelationClassePrevMEF(TXiClassePrev& AClassePrevs, TXiMEF& AMEFs);

  void DeclarerReferencements() override;

  std::vector<uint32_t> RelationsDeClassePrev(uint32_t AClassePrev);
  std::vector<uint32_t> RelationsDeMEF(uint32_t AMEF);
  // The other side of the rows, in index order.
  std::vector<uint32_t> MEFsDeClassePrev(uint32_t AClassePrev);
  std::vector<uint32_t> ClassesPrevDeMEF(uint32_t AMEF);
  // 0 when the pair has no row.
  uint32_t RelationDeClassePrevEtMEF(uint32_t AClassePrev, uint32_t AMEF);
  uint32_t EffectifDeClassePrevEtMEF(uint32_t AClassePrev, uint32_t AMEF);
  // The headcounts of the class's MEFs summed.
  uint32_t EffectifDeClassePrev(uint32_t AClassePrev);

 private:
  TXiClassePrev& FClassePrevs;
  TXiMEF& FMEFs;
  TIndex* FIndexClassePrev;
  TIndex* FIndexMEF;
};

}  // namespace calvane

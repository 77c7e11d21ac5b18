#pragma once

// The MEF subjects each forecast service comes from.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiServicePrevisionnel;
class TXiRelationMatiereMEF;

struct TypeRelationServicePrevisionnelMatiereMEF {
  uint32_t Ident = 0;
  uint32_t NumeroServicePrev = 0;
  uint32_t NumeroRelationMatiereMEF = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationServicePrevisionnelMatiereMEF, (),
                      (Ident, NumeroServicePrev, NumeroRelationMatiereMEF))
TReferences<TReference<&TypeRelationServicePrevisionnelMatiereMEF::NumeroServicePrev,
                       TXiServicePrevisionnel>,
            TReference<&TypeRelationServicePrevisionnelMatiereMEF::NumeroRelationMatiereMEF,
                       TXiRelationMatiereMEF>>
ReferencesArticle(const TypeRelationServicePrevisionnelMatiereMEF*);

class TXiRelationServicePrevisionnelMatiereMEF
    : public TXiMrv<TypeRelationServicePrevisionnelMatiereMEF> {
  CALVANE_CLASSE(TXiRelationServicePrevisionnelMatiereMEF,
                 TXiMrv<TypeRelationServicePrevisionnelMatiereMEF>)

 public:
  static std::unique_ptr<TXiRelationServicePrevisionnelMatiereMEF> CreerDansBase(TBaseXi& ABase);
  TXiRelationServicePrevisionnelMatiereMEF(TXiServicePrevisionnel& AServicePrevisionnels,
                                           TXiRelationMatiereMEF& ARelationMatiereMEFs);

  void DeclarerReferencements() override;

  std::vector<uint32_t> LiensDeService(uint32_t AService);
  // The other side of the rows, in index order.
  std::vector<uint32_t> RelationsMatiereMEFDeService(uint32_t AService);
  std::vector<uint32_t> ServicesDeRelationMatiereMEF(uint32_t ARelation);
  // 0 when the pair has no row.
  uint32_t LienDeServiceEtRelation(uint32_t AService, uint32_t ARelation);
  // The MEF of each existing relation linked to the service.
  TypeEnsembleCardinal MEFsDeService(uint32_t AService);
  std::vector<uint32_t> ServicesConformesDeRelation(uint32_t ARelation);
  // A father, not a grouping, of the relation's subject, discipline,
  // weighting and durations. False when either row is missing.
  bool EstConforme(uint32_t AService, uint32_t ARelation);
  // The service's three durations are the relation's school durations.
  bool MemesDurees(uint32_t ARelation, uint32_t AService);
  // A root service of the relation's subject, modality, weighting, discipline
  // and durations.
  bool Correspond(uint32_t AService, uint32_t ARelation);
  // The service of the forecast class the relation should be linked to: a
  // matching one already linked to the relation's mother relation, else the
  // first matching one not yet linked to the relation's MEF; 0 when none.
  uint32_t ServicePourRelationMatiereMEF(uint32_t AClassePrev, uint32_t ARelation);

 private:
  TIndex* FIndexService;
  TIndex* FIndexRelation;
  TXiServicePrevisionnel& FServicePrevisionnels;
  TXiRelationMatiereMEF& FRelationMatiereMEFs;
};

}  // namespace calvane

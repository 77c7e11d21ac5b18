#pragma once

// A pupil's bonus for one service and period (a row of the period settings).

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiEleve;
class TXiRelationPeriodeNotationService;

struct TypeRelationEleveService {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroRelationPeriodeNotationService = 0;
  // Grade encoding (units x 256 + hundredths).
  uint16_t Bonus = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationEleveService, (),
                      (Ident, NumeroEleve, NumeroRelationPeriodeNotationService, Bonus))
TReferences<TReference<&TypeRelationEleveService::NumeroEleve, TXiEleve>,
            TReference<&TypeRelationEleveService::NumeroRelationPeriodeNotationService,
                       TXiRelationPeriodeNotationService>>
ReferencesArticle(const TypeRelationEleveService*);

class TXiRelationEleveService : public TXiMrv<TypeRelationEleveService> {
  CALVANE_CLASSE(TXiRelationEleveService, TXiMrv<TypeRelationEleveService>)

 public:
  static std::unique_ptr<TXiRelationEleveService> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiRelationEleveService(TXiEleve& AEleves, TXiRelationPeriodeNotationService& ARelations);

  void DeclarerReferencements() override;

  // The pupil's row for that period setting, 0 when none.
  uint32_t ChercherRelation(uint32_t AEleve, uint32_t ARelationPeriodeService);
  std::vector<uint32_t> ListerRelationsDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerRelationsDeLaRelation(uint32_t ARelationPeriodeService);

 private:
  TXiEleve& FEleves;
  TXiRelationPeriodeNotationService& FRelations;
  TIndex* FIndexEleveRelation;
  TIndex* FIndexRelationEleve;
};

}  // namespace calvane

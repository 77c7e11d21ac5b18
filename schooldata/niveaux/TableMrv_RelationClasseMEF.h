#pragma once

// Which MEF each class follows.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiClasse;
class TXiMEF;

struct TypeRelationClasseMEF {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroMEF = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationClasseMEF, (), (Ident, NumeroClasse, NumeroMEF))
TReferences<TReference<&TypeRelationClasseMEF::NumeroClasse, TXiClasse>,
            TReference<&TypeRelationClasseMEF::NumeroMEF, TXiMEF>>
ReferencesArticle(const TypeRelationClasseMEF*);

using TXiRelationClasseMEF_Base = TXiMrv<TypeRelationClasseMEF>;

class TXiRelationClasseMEF : public TXiRelationClasseMEF_Base {
  CALVANE_CLASSE(TXiRelationClasseMEF, TXiRelationClasseMEF_Base)

 public:
  static std::unique_ptr<TXiRelationClasseMEF> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiRelationClasseMEF(TXiClasse& AClasses, TXiMEF& AMEFs);

  void DeclarerReferencements() override;
  // The empty class follows no MEF.
  void DeclarerValeursInterdites() override;

  // In MEF order.
  std::vector<uint32_t> RelationsDeClasse(uint32_t AClasse);
  // In class order.
  std::vector<uint32_t> RelationsDeMEF(uint32_t AMEF);

 private:
  TXiClasse& FClasses;
  TXiMEF& FMEFs;
  TIndex* FIndexClasse;
  TIndex* FIndexMEF;
};

}  // namespace calvane

#pragma once

// Which national MEF each national-database division follows.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiDivisionGEP;
class TXiMEFGEP;

struct TypeRelationDivisionMEFGEP {
  uint32_t Ident = 0;
  uint32_t NumeroDivision = 0;
  uint32_t NumeroMEF = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDivisionMEFGEP, (), (Ident, NumeroDivision, NumeroMEF))
TReferences<TReference<&TypeRelationDivisionMEFGEP::NumeroDivision, TXiDivisionGEP>,
            TReference<&TypeRelationDivisionMEFGEP::NumeroMEF, TXiMEFGEP>>
ReferencesArticle(const TypeRelationDivisionMEFGEP*);

using TXiRelationDivisionMEFGEP_Base = TXiMrv<TypeRelationDivisionMEFGEP>;

class TXiRelationDivisionMEFGEP : public TXiRelationDivisionMEFGEP_Base {
  CALVANE_CLASSE(TXiRelationDivisionMEFGEP, TXiRelationDivisionMEFGEP_Base)

 public:
  static std::unique_ptr<TXiRelationDivisionMEFGEP> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiRelationDivisionMEFGEP(TXiDivisionGEP& ADivisions, TXiMEFGEP& AMEFs);

  void DeclarerReferencements() override;
  std::vector<uint32_t> RelationsDeDivision(uint32_t ADivision);
  std::vector<uint32_t> RelationsDeMEFGEP(uint32_t AMEF);

 private:
  TXiDivisionGEP& FDivisions;
  TXiMEFGEP& FMEFs;
  TIndex* FIndexDivision;
  TIndex* FIndexMEF;
};

}  // namespace calvane

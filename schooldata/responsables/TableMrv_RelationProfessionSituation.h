#pragma once

// The professional situations that go with each profession.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiProfession;
class TXiSituation;

struct TypeRelationProfessionSituation {
  uint32_t Ident = 0;
  uint32_t NumeroProfession = 0;
  uint32_t NumeroSituation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfessionSituation, (),
                      (Ident, NumeroProfession, NumeroSituation))
TReferences<TReference<&TypeRelationProfessionSituation::NumeroProfession, TXiProfession>,
            TReference<&TypeRelationProfessionSituation::NumeroSituation, TXiSituation>>
ReferencesArticle(const TypeRelationProfessionSituation*);

class TXiRelationProfessionSituation : public TXiMrv<TypeRelationProfessionSituation> {
  CALVANE_CLASSE(TXiRelationProfessionSituation, TXiMrv<TypeRelationProfessionSituation>)

 public:
  TXiRelationProfessionSituation(TXiProfession& AProfessions, TXiSituation& ASituations)
      : FProfessions(AProfessions), FSituations(ASituations) {}

  void DeclarerReferencements() override;

 private:
  TXiProfession& FProfessions;
  TXiSituation& FSituations;
};

void EnregistrerTableMrv_RelationProfessionSituation(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

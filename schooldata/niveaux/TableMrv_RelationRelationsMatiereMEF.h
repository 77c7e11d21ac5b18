#pragma once

// The mother relation of each daughter relation of a MEF's subjects.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiRelationMatiereMEF;

struct TypeRelationRelationsMatiereMEF {
  uint32_t Ident = 0;
  uint32_t NumeroRelationMere = 0;
  uint32_t NumeroRelationFille = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationRelationsMatiereMEF, (),
                      (Ident, NumeroRelationMere, NumeroRelationFille))
TReferences<
    TReference<&TypeRelationRelationsMatiereMEF::NumeroRelationMere, TXiRelationMatiereMEF>,
    TReference<&TypeRelationRelationsMatiereMEF::NumeroRelationFille, TXiRelationMatiereMEF>>
ReferencesArticle(const TypeRelationRelationsMatiereMEF*);

class TXiRelationRelationsMatiereMEF : public TXiMrv<TypeRelationRelationsMatiereMEF> {
  CALVANE_CLASSE(TXiRelationRelationsMatiereMEF, TXiMrv<TypeRelationRelationsMatiereMEF>)

 public:
  static std::unique_ptr<TXiRelationRelationsMatiereMEF> CreerDansBase(TBaseXi& ABase);
  explicit TXiRelationRelationsMatiereMEF(TXiRelationMatiereMEF& ARelationMatiereMEFs);

  void DeclarerReferencements() override;

  // The row whose child is the link; 0 when it has no parent.
  uint32_t RelationDeFille(uint32_t ALien);
  std::vector<uint32_t> RelationsDeMere(uint32_t ALien);
  int32_t NombreDeFilles(uint32_t ALien);
  // A link is a root when its parent is itself.
  bool EstRacineSansFille(uint32_t ALien);
  bool EstFeuilleActive(uint32_t ALien);
  // The links of the MEF, parents only when asked, deactivated ones only when asked.
  void LiensDeMEF(uint32_t AMEF, bool AAvecParents, bool AAvecDesactivees,
                  TypeEnsembleCardinal& AEnsemble);

 private:
  TXiRelationMatiereMEF& FRelationMatiereMEFs;
  TIndex* FIndexMere;
  TIndex* FIndexFille;
};

}  // namespace calvane

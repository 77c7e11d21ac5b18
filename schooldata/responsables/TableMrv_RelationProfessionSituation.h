/*
 * Declares the row and the table that pair a profession with a situation, both held as numbers.
 * The table keeps references to the two tables it points to, and its searches return the numbers
 * of link rows, not of professions or situations.
 */
#pragma once

// The professional situations that go with each profession.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiProfession;
class TXiSituation;

// The field order matters: the searches build their keys by position, so a field inserted or moved
// here would shift the values in those keys.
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
  static std::unique_ptr<TXiRelationProfessionSituation> CreerDansBase(TBaseXi& ABase);
  TXiRelationProfessionSituation(TXiProfession& AProfessions, TXiSituation& ASituations);

  void DeclarerReferencements() override;

  std::vector<uint32_t> NumerosDeProfession(uint32_t ANumeroProfession);
  std::vector<uint32_t> NumerosDeSituation(uint32_t ANumeroSituation);

 private:
  TXiProfession& FProfessions;
  TXiSituation& FSituations;
  // Set in the constructor body, so neither pointer has a value before the indexes are created.
  TIndex* FIndexProfession;
  TIndex* FIndexSituation;
};

}  // namespace calvane

/*
 * Checks that a grant's code is unique in its table and that existing rows can be changed and
 * deleted.
 */
#include <gtest/gtest.h>

#include "schooldata/eleves/TableMrv_Bourse.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

TEST(Bourses, OneGrantPerCodeAndEveryRealRowMayChange) {
  auto base = CreerBaseXi<essai::TBaseTablesEssai>();
  auto& bourses = base->Table<TXiBourse>();
  const uint32_t nationale = bourses.Creer(TypeBourse{0, "BN", "Nat.", "Nationale", true});
  bourses.Creer(TypeBourse{0, "BD", "Dep.", "Departementale", false});
  // The labels differ and only the code repeats, so the code alone causes the refusal.
  EXPECT_ANY_THROW(bourses.Creer(TypeBourse{0, "BN", "Autre", "Autre", false}));
  EXPECT_TRUE(bourses.ArticleModifiable(nationale));
  EXPECT_TRUE(bourses.ArticleSupprimable(nationale));
  // Row 0 stands for no grant.
  EXPECT_FALSE(bourses.ArticleModifiable(0));
  EXPECT_FALSE(bourses.ArticleSupprimable(0));
}

}  // namespace
}  // namespace calvane

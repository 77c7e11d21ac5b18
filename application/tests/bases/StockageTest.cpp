/*
 * Checks that a TStockage holding untyped pointers gives them back in the order its constructor
 * flag asks for, and that its pages of ten grow and shrink with its content.
 */
#include <gtest/gtest.h>

#include <array>

#include "application/bases/Stockage.h"

namespace calvane {
namespace {

TEST(StockageTest, AQueueGivesBackInOrderAndAStackInReverse) {
  std::array<int, 3> valeurs{1, 2, 3};
  for (const bool pile : {false, true}) {
    TStockage stockage(pile);
    for (int& valeur : valeurs) stockage.Add(&valeur);
    std::vector<int> lus;
    while (stockage.Encore()) lus.push_back(*static_cast<int*>(stockage.Extraire()));
    const std::vector<int> attendu = pile ? std::vector<int>{3, 2, 1} : std::vector<int>{1, 2, 3};
    EXPECT_EQ(lus, attendu);
    // Once emptied, the container answers nullptr and holds no page.
    EXPECT_EQ(stockage.Extraire(), nullptr);
    EXPECT_EQ(stockage.NbPages(), 0);
  }
}

TEST(StockageTest, PagesOfTenAreAddedAndReleased) {
  std::array<int, 11> valeurs{};
  TStockage stockage(false);
  for (size_t i = 0; i < 10; ++i) stockage.Add(&valeurs[i]);
  EXPECT_EQ(stockage.NbPages(), 1);
  stockage.Add(&valeurs[10]);
  EXPECT_EQ(stockage.NbPages(), 2);
  // Taking one of the 11 items leaves 10, which fit in a single page again.
  EXPECT_EQ(stockage.Extraire(), &valeurs[0]);
  EXPECT_EQ(stockage.Nombre(), 10);
  EXPECT_EQ(stockage.NbPages(), 1);
  // What remains is still there after the page went.
  EXPECT_EQ(stockage.Extraire(), &valeurs[1]);
}

}  // namespace
}  // namespace calvane

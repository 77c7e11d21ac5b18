#include <gtest/gtest.h>

#include <array>
#include <boost/describe.hpp>
#include <string>

#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

// A row holding an array of strings, as a report card's lines hold their
// appraisals. The folder's CMakeLists also has GCC compile this file.
struct TypeLigneAppreciations {
  uint32_t Rang = 0;
  std::array<std::string, 3> Appreciations;
};
BOOST_DESCRIBE_STRUCT(TypeLigneAppreciations, (), (Rang, Appreciations))

class TXiLigneAppreciations : public TXiClientServeur<TypeLigneAppreciations> {
  CALVANE_CLASSE(TXiLigneAppreciations, TXiClientServeur<TypeLigneAppreciations>)
};

TEST(XiChampTableauChaines, ARowKeepsEachStringOfItsArray) {
  auto table = CreerPossede<TXiLigneAppreciations>();
  TypeLigneAppreciations ligne;
  ligne.Rang = 1;
  ligne.Appreciations = {"Bien", "", "Assez bien"};
  const uint32_t numero = table->Creer(ligne);
  EXPECT_EQ(table->Donnees(numero).Appreciations, ligne.Appreciations);
  ligne.Appreciations[1] = std::string(100, 'b');
  table->Modifier(numero, ligne);
  EXPECT_EQ(table->Donnees(numero).Appreciations[1], std::string(100, 'b'));
  EXPECT_EQ(table->Donnees(numero).Appreciations[2], "Assez bien");
}

}  // namespace
}  // namespace calvane

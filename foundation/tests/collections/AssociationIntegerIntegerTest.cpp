// The integer association: keys kept sorted, the default value removing a key, and the walk
// and reverse lookup by value, then key.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "foundation/collections/AssociationIntegerInteger.h"
#include "platform/erreurs/Exception.h"

namespace calvane {
namespace {

using TPaires = std::vector<std::pair<int32_t, int32_t>>;

TPaires ParValeurs(TAssociationIntegerInteger& AAssociation) {
  TPaires paires;
  int32_t cle = 0;
  int32_t valeur = 0;
  for (bool suite = AAssociation.Premier(cle, valeur); suite;
       suite = AAssociation.Suivant(cle, valeur))
    paires.emplace_back(cle, valeur);
  return paires;
}

struct TCasAssociation {
  const char* Nom;
  TPaires Ecritures;
  std::vector<int32_t> Cles;
  TPaires Valeurs;
};

class AssociationIntegerInteger : public testing::TestWithParam<TCasAssociation> {};

TEST_P(AssociationIntegerInteger, KeepsBothOrders) {
  TAssociationIntegerInteger association(0, true);
  for (const auto& [cle, valeur] : GetParam().Ecritures) association.SetValeur(cle, valeur);
  EXPECT_EQ(association.Cles(), GetParam().Cles);
  EXPECT_EQ(ParValeurs(association), GetParam().Valeurs);
  EXPECT_EQ(association.Nombre(), static_cast<int32_t>(GetParam().Cles.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, AssociationIntegerInteger,
    testing::Values(
        TCasAssociation{"Vide", {}, {}, {}},
        TCasAssociation{"DefautSurCleAbsente", {{4, 0}}, {}, {}},
        TCasAssociation{"ValeursEgalesParCle", {{5, 7}, {3, 7}}, {3, 5}, {{3, 7}, {5, 7}}},
        TCasAssociation{"NegatifsSignes", {{-2, 9}, {1, -4}}, {-2, 1}, {{1, -4}, {-2, 9}}},
        TCasAssociation{
            "ValeurChangeeDeplacee", {{1, 5}, {2, 6}, {1, 8}}, {1, 2}, {{2, 6}, {1, 8}}},
        TCasAssociation{"DefautRetire", {{1, 5}, {2, 6}, {1, 0}}, {2}, {{2, 6}}},
        TCasAssociation{"PlaceLibereeReprise",
                        {{1, 5}, {2, 6}, {1, 0}, {9, 1}, {1, 3}},
                        {1, 2, 9},
                        {{9, 1}, {1, 3}, {2, 6}}}),
    [](const testing::TestParamInfo<TCasAssociation>& AInfo) { return AInfo.param.Nom; });

TEST(AssociationIntegerIntegerCle, TheKeyOfAValueIsTheFirstByValueThenKey) {
  TAssociationIntegerInteger association(0, true);
  association.SetValeur(5, 7);
  association.SetValeur(3, 7);
  int32_t cle = 0;
  ASSERT_TRUE(association.CleDeValeur(7, cle));
  EXPECT_EQ(cle, 3);
  EXPECT_FALSE(association.CleDeValeur(6, cle));
  EXPECT_EQ(association.Valeur(5), 7);
  EXPECT_EQ(association.Valeur(4), 0);
  association.Vider();
  EXPECT_FALSE(association.CleDeValeur(7, cle));
  EXPECT_EQ(association.Nombre(), 0);
}

TEST(AssociationIntegerIntegerCle, WithoutTheValueOrderTheWalkIsRefused) {
  TAssociationIntegerInteger association(-1, false);
  association.SetValeur(2, 0);
  EXPECT_EQ(association.Cles(), std::vector<int32_t>{2});
  int32_t cle = 0;
  int32_t valeur = 0;
  EXPECT_THROW(association.Premier(cle, valeur), Exception);
  EXPECT_THROW(association.CleDeValeur(0, cle), Exception);
}

}  // namespace
}  // namespace calvane

/*
 * Checks how refusals of course operations are stored, printed and combined. A set of refusal
 * codes is compared as raw bytes and as text, while a TypeRefusMultiple is a list with one item
 * per code, holding the positions refused for it. AjouterRefus appends positions as they come,
 * whereas FusionnerRefusMultiple unites the positions of codes that both lists hold. The last test
 * decides when a TypeResultatPlacement counts as a refusal.
 */
#include <gtest/gtest.h>

#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"

namespace calvane {
namespace {

// An absent code gives an empty vector, so callers can compare the result directly without first
// looking up the item's index.
std::vector<int32_t> Positions(const TypeRefusMultiple& ARefus, TypeCodeRefus ACode) {
  for (const auto& item : ARefus)
    if (item.CodeRefus == ACode) return item.IndicesRefuses;
  return {};
}

TEST(RefusCours, LayoutsAreThoseThePeersStore) {
  // Code n sits in bit n mod 8 of byte n div 8: 12 sets bit 4 of byte 1, giving 0x10, and 40 sets
  // bit 0 of byte 5.
  TypeRefus refus{CODE_REFUS_OK, CODE_REFUS_SUPERPOSITION, CODE_REFUS_NON_IMPLEMENTE};
  EXPECT_EQ(std::vector<uint8_t>(refus.Octets().begin(), refus.Octets().end()),
            (std::vector<uint8_t>{0x01, 0x10, 0x00, 0x00, 0x00, 0x01}));
  TypeObstaclesSuperposition obstacles{rasGenantsVerrouillesRouges, rasRessourceDejaDansCours};
  EXPECT_EQ(std::vector<uint8_t>(obstacles.Octets().begin(), obstacles.Octets().end()),
            (std::vector<uint8_t>{0x01, 0x00, 0x02, 0x00}));
}

TEST(RefusCours, TextListsTheCodesInIncreasingOrder) {
  EXPECT_EQ(TexteDeRefus({}), "[ ]");
  EXPECT_EQ(TexteDeRefus({CODE_REFUS_SUPERPOSITION, CODE_REFUS_COURS_INEXISTANT}), "[ 1, 12, ]");
  EXPECT_EQ(TexteDeRefus({CODE_REFUS_NON_IMPLEMENTE, CODE_REFUS_OK}), "[ 0, 40, ]");
}

TEST(RefusCours, AddingKeepsOneItemPerCodeAndEveryPosition) {
  TypeRefusMultiple refus;
  AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, 3);
  AjouterRefus(refus, CODE_REFUS_COURS_CLOTURE, 1);
  AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, 0);
  AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, 3);
  ASSERT_EQ(refus.size(), 2u);
  EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_COURS_INEXISTANT);
  // Adding neither sorts nor removes repeats, so the second 3 stays, in call order.
  EXPECT_EQ(refus[0].IndicesRefuses, (std::vector<int32_t>{3, 0, 3}));
  EXPECT_EQ(refus[1].CodeRefus, CODE_REFUS_COURS_CLOTURE);
  EXPECT_EQ(RefusDeRefusMultiple(refus),
            (TypeRefus{CODE_REFUS_COURS_INEXISTANT, CODE_REFUS_COURS_CLOTURE}));
}

TEST(RefusCours, AddingASetGoesByIncreasingCode) {
  TypeRefusMultiple refus;
  // An empty set returns false and must not leave an item without positions behind.
  EXPECT_FALSE(AjouterRefusEnsemble(refus, {}, 5));
  EXPECT_TRUE(refus.empty());
  EXPECT_TRUE(AjouterRefusEnsemble(refus, {CODE_REFUS_PARTIEL, CODE_REFUS_OK}, 5));
  ASSERT_EQ(refus.size(), 2u);
  EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_OK);
  EXPECT_EQ(refus[1].CodeRefus, CODE_REFUS_PARTIEL);
  EXPECT_EQ(refus[1].IndicesRefuses, (std::vector<int32_t>{5}));
}

TEST(RefusCours, MergingUnitesSharedCodesAndAppendsNewOnes) {
  TypeRefusMultiple destination, source;
  AjouterRefus(destination, CODE_REFUS_COURS_INEXISTANT, 3);
  AjouterRefus(destination, CODE_REFUS_COURS_INEXISTANT, 2);
  AjouterRefus(destination, CODE_REFUS_TRANSACTION, 9);
  AjouterRefus(source, CODE_REFUS_EXCEPTION, 7);
  AjouterRefus(source, CODE_REFUS_EXCEPTION, 7);
  AjouterRefus(source, CODE_REFUS_COURS_INEXISTANT, 4);
  AjouterRefus(source, CODE_REFUS_COURS_INEXISTANT, 2);
  const TypeRefusMultiple avant = source;
  FusionnerRefusMultiple(destination, source);
  ASSERT_EQ(destination.size(), 3u);
  // {3, 2} united with {4, 2} comes out sorted with the shared 2 kept once.
  EXPECT_EQ(Positions(destination, CODE_REFUS_COURS_INEXISTANT), (std::vector<int32_t>{2, 3, 4}));
  EXPECT_EQ(Positions(destination, CODE_REFUS_TRANSACTION), (std::vector<int32_t>{9}));
  EXPECT_EQ(destination[2].CodeRefus, CODE_REFUS_EXCEPTION);
  // A code found only in the source is appended with its positions untouched, so its repeated 7
  // survives the merge.
  EXPECT_EQ(destination[2].IndicesRefuses, (std::vector<int32_t>{7, 7}));
  ASSERT_EQ(source.size(), avant.size());
  EXPECT_EQ(source[1].IndicesRefuses, avant[1].IndicesRefuses);
}

TEST(RefusCours, MergingIntoItselfKeepsEachPositionOnce) {
  TypeRefusMultiple refus;
  AjouterRefus(refus, CODE_REFUS_PARTIEL, 2);
  AjouterRefus(refus, CODE_REFUS_PARTIEL, 1);
  AjouterRefus(refus, CODE_REFUS_PARTIEL, 2);
  // Source and destination are the same object here, so the merge must cope with reading the list
  // it is changing; {2, 1, 2} becomes {1, 2}.
  FusionnerRefusMultiple(refus, refus);
  ASSERT_EQ(refus.size(), 1u);
  EXPECT_EQ(refus[0].IndicesRefuses, (std::vector<int32_t>{1, 2}));
}

TEST(RefusCours, PlacementRefusedOnCodeOrOnObstaclesWithNoCourseToBlame) {
  // A code other than CODE_REFUS_OK refuses by itself, even with a cousin present. Without one, an
  // obstacle refuses only if CousinsGenants is empty: the fourth case has both obstacle and cousin
  // and passes.
  const struct {
    TypeRefus Refus;
    bool AvecObstacle;
    bool AvecCousin;
    bool Attendu;
  } cas[] = {
      {{}, false, false, false},
      {{CODE_REFUS_OK}, false, false, false},
      {{CODE_REFUS_OK, CODE_REFUS_SUPERPOSITION}, false, true, true},
      {{}, true, true, false},
      {{}, true, false, true},
      {{CODE_REFUS_OK}, true, false, true},
  };
  for (const auto& un : cas) {
    TypeResultatPlacement resultat;
    resultat.Refus = un.Refus;
    if (un.AvecObstacle) resultat.ConditionsBloquantes.Inclure(rasHorsGrille);
    if (un.AvecCousin) resultat.CousinsGenants.push_back(12);
    EXPECT_EQ(resultat.EstUnRefus(), un.Attendu) << TexteDeRefus(un.Refus) << un.AvecObstacle;
    // Set to a non-zero value so that the zero expected after Clear proves a reset.
    resultat.NumeroFractionne = 4;
    resultat.Clear();
    EXPECT_FALSE(resultat.EstUnRefus());
    EXPECT_TRUE(resultat.CousinsGenants.empty());
    EXPECT_TRUE(resultat.ConditionsBloquantes.Vide());
    EXPECT_EQ(resultat.NumeroFractionne, 0u);
  }
}

}  // namespace
}  // namespace calvane

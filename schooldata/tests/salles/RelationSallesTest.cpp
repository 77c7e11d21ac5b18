/*
 * Checks the links between room groups and the rooms they hold, read downwards from a group and
 * upwards from a room. The fixture builds a tree of five rooms and four links in its member
 * initialisers, and tests add further rooms where they need a lone room or a cycle. Selection
 * flags choose which links a descent returns, and a situation code sums up the place of a room in
 * the tree.
 */
#include <gtest/gtest.h>

#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

// Group FG holds a simple room FS and a multiple room FM, which holds FS1 and FS2.
class RelationSalles : public ::testing::Test {
 protected:
  uint32_t Salle(const char* ANom, int32_t AOccurences = 1) {
    TypeSalle salle = FSalles.NouvelArticle();
    salle.Nom = ANom;
    salle.NombreDOccurences = AOccurences;
    return FSalles.Creer(salle);
  }
  uint32_t SitePrincipal() {
    auto& sites = FBase->Table<TXiSite>();
    const uint32_t site = sites.Creer(TypeSite{0, OCS_Utilisateur, "Site", 0});
    sites.SetSitePrincipal(site);
    return site;
  }
  uint32_t Lien(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite = 0) {
    return FTable.Creer({0, AGroupe, ASalle, APriorite});
  }

  std::unique_ptr<essai::TBaseTablesEssai> FBase = CreerBaseXi<essai::TBaseTablesEssai>();
  TXiSalle& FSalles = FBase->Table<TXiSalle>();
  TXiRelationSalles& FTable = FBase->Table<TXiRelationSalles>();
  // Declared before the rooms, so that a main site is already set when they are created.
  uint32_t FSite = SitePrincipal();
  uint32_t FG = Salle("G", 3), FS = Salle("S"), FM = Salle("M", 2), FS1 = Salle("S1"),
           FS2 = Salle("S2");
  // The two links of FG have priorities 1 and 4, those of FM keep 0.
  uint32_t FGS = Lien(FG, FS, 1), FGM = Lien(FG, FM, 4), FMS1 = Lien(FM, FS1), FMS2 = Lien(FM, FS2);
};

TEST_F(RelationSalles, GroupLinksBySelectionFlags) {
  // The flags add up: 1 keeps direct links to simple rooms, 2 direct links to multiple rooms, and
  // 4 adds the links below. So 6 gives the link to FM followed by the two links that FM holds.
  struct {
    int32_t Drapeaux;
    std::vector<uint32_t> Liens;
  } cas[] = {
      {7, {FGS, FGM, FMS1, FMS2}}, {1, {FGS}}, {6, {FGM, FMS1, FMS2}}, {2, {FGM}}, {3, {FGS, FGM}}};
  for (const auto& c : cas)
    EXPECT_EQ(FTable.RelationsDeGroupe(FG, c.Drapeaux), c.Liens) << c.Drapeaux;
  // Flags 5 leave out FM itself but still list the rooms it holds.
  EXPECT_EQ(FTable.SallesDeGroupe(FG, 5), (std::vector<uint32_t>{FS, FS1, FS2}));
  // Flags 3 keep FS, with 1 occurrence, and FM, with 2; their sum is the 3 expected.
  EXPECT_EQ(FTable.NombreOccurencesDeGroupe(FG, 3), 3);
  EXPECT_EQ(FTable.PrioriteMaxDeGroupe(FG), 4u);
  EXPECT_EQ(FTable.SallesMembres(FM), (std::vector<uint32_t>{FS1, FS2}));
  // FM already holds FS1, and a second link for the same pair is refused.
  EXPECT_ANY_THROW(Lien(FM, FS1));
}

TEST_F(RelationSalles, SituationOfEachRoom) {
  const uint32_t seule = Salle("Seule");
  // The code adds 1 for a simple room or 2 for a multiple one, 4 when it is in a group, and 8 when
  // that group is itself in a group. FS1 is all of 1, 4 and 8, hence 13; a number without a room
  // gives 0.
  struct {
    uint32_t Salle;
    int32_t Situation;
  } cas[] = {{999, 0}, {seule, 1}, {FS, 5}, {FS1, 13}, {FG, 2}, {FM, 6}};
  for (const auto& c : cas) EXPECT_EQ(FTable.SituationDeSalle(c.Salle), c.Situation) << c.Salle;
}

TEST_F(RelationSalles, WalksUpTheGroups) {
  EXPECT_EQ(FTable.GroupeDeSalle(FS1), FM);
  EXPECT_EQ(FTable.GroupeRacineDeSalle(FS1), FG);
  // For a topmost room the two queries differ: GroupeRacineDeSalle gives 0 as there is no group
  // above, RacineDeSalle gives the room itself.
  EXPECT_EQ(FTable.GroupeRacineDeSalle(FG), 0u);
  EXPECT_EQ(FTable.RacineDeSalle(FG), FG);
  EXPECT_TRUE(FTable.EstDansGroupe(FS1, FG));
  EXPECT_TRUE(FTable.EstDansGroupe(FS1, FS1));
  EXPECT_FALSE(FTable.EstDansGroupe(FS1, FS));
  // A room counts as being in itself, but 0 is in nothing and holds nothing, not even 0.
  EXPECT_FALSE(FTable.EstDansGroupe(FS1, 0));
  EXPECT_FALSE(FTable.EstDansGroupe(0, 0));
}

TEST_F(RelationSalles, LinksInACycleEndTheWalkAsForARoomOfNoGroup) {
  const uint32_t a = Salle("A", 2), b = Salle("B", 2);
  // Each of the two rooms now holds the other, so climbing from either one reaches no topmost
  // group.
  Lien(a, b);
  Lien(b, a);
  EXPECT_EQ(FTable.GroupeRacineDeSalle(a), 0u);
  EXPECT_EQ(FTable.RacineDeSalle(b), b);
  // Although b holds a directly, the answer is false, as for a room without a group; a is still in
  // itself.
  EXPECT_FALSE(FTable.EstDansGroupe(a, b));
  EXPECT_TRUE(FTable.EstDansGroupe(a, a));
  // A room below the cycle is walked up to it, then answered alike.
  const uint32_t c = Salle("C");
  Lien(a, c);
  EXPECT_EQ(FTable.GroupeRacineDeSalle(c), 0u);
  EXPECT_EQ(FTable.SituationDeSalle(c), 13);
  // The two links are a to b and a to c. The link from b back to a is not returned, and the
  // descent ends there.
  EXPECT_EQ(FTable.RelationsDeGroupe(a, 7).size(), 2u);
}

}  // namespace
}  // namespace calvane

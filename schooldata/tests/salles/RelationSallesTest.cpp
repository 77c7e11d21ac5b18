#include <gtest/gtest.h>

#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

// Group G holds a simple room S and a multiple room M, which holds S1 and S2.
class RelationSalles : public ::testing::Test {
 protected:
  uint32_t Salle(const char* ANom, int32_t AOccurences = 1) {
    TypeSalle salle = Salles.NouvelArticle();
    salle.Nom = ANom;
    salle.NombreDOccurences = AOccurences;
    return Salles.Creer(salle);
  }
  uint32_t SitePrincipal() {
    auto& sites = Base->Table<TXiSite>();
    const uint32_t site = sites.Creer(TypeSite{0, OCS_Utilisateur, "Site", 0});
    sites.SetSitePrincipal(site);
    return site;
  }
  uint32_t Lien(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite = 0) {
    return Table.Creer({0, AGroupe, ASalle, APriorite});
  }

  std::unique_ptr<essai::TBaseTablesEssai> Base = CreerBaseXi<essai::TBaseTablesEssai>();
  TXiSalle& Salles = Base->Table<TXiSalle>();
  TXiRelationSalles& Table = Base->Table<TXiRelationSalles>();
  uint32_t Site = SitePrincipal();
  uint32_t G = Salle("G", 3), S = Salle("S"), M = Salle("M", 2), S1 = Salle("S1"), S2 = Salle("S2");
  uint32_t GS = Lien(G, S, 1), GM = Lien(G, M, 4), MS1 = Lien(M, S1), MS2 = Lien(M, S2);
};

TEST_F(RelationSalles, GroupLinksBySelectionFlags) {
  struct {
    int32_t Drapeaux;
    std::vector<uint32_t> Liens;
  } cas[] = {{7, {GS, GM, MS1, MS2}}, {1, {GS}}, {6, {GM, MS1, MS2}}, {2, {GM}}, {3, {GS, GM}}};
  for (const auto& c : cas)
    EXPECT_EQ(Table.RelationsDeGroupe(G, c.Drapeaux), c.Liens) << c.Drapeaux;
  EXPECT_EQ(Table.SallesDeGroupe(G, 5), (std::vector<uint32_t>{S, S1, S2}));
  EXPECT_EQ(Table.NombreOccurencesDeGroupe(G, 3), 3);
  EXPECT_EQ(Table.PrioriteMaxDeGroupe(G), 4u);
  EXPECT_EQ(Table.SallesMembres(M), (std::vector<uint32_t>{S1, S2}));
  EXPECT_ANY_THROW(Lien(M, S1));
}

TEST_F(RelationSalles, SituationOfEachRoom) {
  const uint32_t seule = Salle("Seule");
  struct {
    uint32_t Salle;
    int32_t Situation;
  } cas[] = {{999, 0}, {seule, 1}, {S, 5}, {S1, 13}, {G, 2}, {M, 6}};
  for (const auto& c : cas) EXPECT_EQ(Table.SituationDeSalle(c.Salle), c.Situation) << c.Salle;
}

TEST_F(RelationSalles, WalksUpTheGroups) {
  EXPECT_EQ(Table.GroupeDeSalle(S1), M);
  EXPECT_EQ(Table.GroupeRacineDeSalle(S1), G);
  EXPECT_EQ(Table.GroupeRacineDeSalle(G), 0u);
  EXPECT_EQ(Table.RacineDeSalle(G), G);
  EXPECT_TRUE(Table.EstDansGroupe(S1, G));
  EXPECT_TRUE(Table.EstDansGroupe(S1, S1));
  EXPECT_FALSE(Table.EstDansGroupe(S1, S));
  EXPECT_FALSE(Table.EstDansGroupe(S1, 0));
  EXPECT_FALSE(Table.EstDansGroupe(0, 0));
}

TEST_F(RelationSalles, LinksInACycleEndTheWalkAsForARoomOfNoGroup) {
  const uint32_t a = Salle("A", 2), b = Salle("B", 2);
  Lien(a, b);
  Lien(b, a);
  EXPECT_EQ(Table.GroupeRacineDeSalle(a), 0u);
  EXPECT_EQ(Table.RacineDeSalle(b), b);
  EXPECT_FALSE(Table.EstDansGroupe(a, b));
  EXPECT_TRUE(Table.EstDansGroupe(a, a));
  // A room below the cycle is walked up to it, then answered alike.
  const uint32_t c = Salle("C");
  Lien(a, c);
  EXPECT_EQ(Table.GroupeRacineDeSalle(c), 0u);
  EXPECT_EQ(Table.SituationDeSalle(c), 13);
  EXPECT_EQ(Table.RelationsDeGroupe(a, 7).size(), 2u);
}

}  // namespace
}  // namespace calvane

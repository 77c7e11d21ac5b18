/*
 * Writes links between forecast structures and disciplines, then checks how the link table orders
 * them, which ones it refuses and how it finds them again. Each test starts from a fresh base and
 * counts on the fixture's structures and disciplines being numbered 1 and 2. Links go through
 * Lien, which uses the table's own Creer, so a refusal surfaces as an exception. Expected lists
 * hold the numbers Lien returned and therefore check order as well as content.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/previsionnel/TableMrv_RelationDisciplineStructurePRV.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Two forecast structures and two disciplines; the links of the first
// structure are created out of position order.
class DisciplinesDeStructures : public ::testing::Test {
 protected:
  DisciplinesDeStructures() {
    for (int rang = 0; rang < 2; ++rang) {
      // Two rows of distinct keys, written without the checks of the
      // subjects and weighting they would name.
      TypeStructurePRV structure = FStructures.NouvelArticle();
      structure.Ident = FStructures.NouvelIdent();
      structure.GenreDuree = rang == 0 ? gdpClasse : gdpDedoublee;
      FStructures.TCustomXi::Creer(&structure);
      TypeDiscipline discipline = FDisciplines.NouvelArticle();
      discipline.Nom = rang == 0 ? "LETTRES" : "MATHS";
      FDisciplines.Creer(discipline);
    }
  }
  uint32_t Lien(uint32_t AStructure, TypeGenreStructure AGenre, uint32_t AIndice,
                uint32_t ADiscipline) {
    TypeRelationDisciplineStructurePRV lien = FLiens.NouvelArticle();
    lien.NumeroStructure = AStructure;
    lien.GenreStructure = AGenre;
    lien.IndiceStructure = AIndice;
    lien.NumeroDiscipline = ADiscipline;
    return FLiens.Creer(lien);
  }

  // Declared first because members are initialised in declaration order: the references below are
  // bound to tables reached through FBase, and all of them are ready before the constructor body
  // runs.
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiStructurePRV& FStructures = FBase->Table<TXiStructurePRV>();
  TXiDiscipline& FDisciplines = FBase->Table<TXiDiscipline>();
  TXiRelationDisciplineStructurePRV& FLiens = FBase->Table<TXiRelationDisciplineStructurePRV>();
};

TEST_F(DisciplinesDeStructures, LinksOfAStructureComeByKindThenPosition) {
  const uint32_t groupe1 = Lien(1, GS_Groupe, 1, 2);
  const uint32_t classe2 = Lien(1, GS_Classe, 2, 1);
  const uint32_t autre = Lien(2, GS_Classe, 1, 1);
  const uint32_t classe1 = Lien(1, GS_Classe, 1, 0);
  const uint32_t groupe0 = Lien(1, GS_Groupe, 0, 1);
  // Class links come before group links and positions rise within each kind, so the answer differs
  // from the creation order groupe1, classe2, classe1, groupe0.
  EXPECT_EQ(FLiens.RelationsDeStructure(1), (Numeros{classe1, classe2, groupe0, groupe1}));
  EXPECT_EQ(FLiens.RelationsDeStructureEtGenre(1, GS_Classe), (Numeros{classe1, classe2}));
  EXPECT_EQ(FLiens.RelationsDeStructureEtGenre(1, GS_Groupe), (Numeros{groupe0, groupe1}));
  EXPECT_EQ(FLiens.RelationsDeStructureEtGenre(2, GS_Groupe), Numeros{});
  // Across structures the answer follows creation order: groupe0 belongs to structure 1 yet comes
  // after autre of structure 2.
  EXPECT_EQ(FLiens.RelationsDeDiscipline(1), (Numeros{classe2, autre, groupe0}));
}

TEST_F(DisciplinesDeStructures, OnePositionOfAKindHoldsOneDiscipline) {
  Lien(1, GS_Classe, 1, 1);
  EXPECT_THROW(Lien(1, GS_Classe, 1, 2), Exception);
  // The same position among the groups is another class or group.
  EXPECT_NE(Lien(1, GS_Groupe, 1, 2), 0u);
}

TEST_F(DisciplinesDeStructures, TheDisciplineMayBeMissingButNotTheStructure) {
  EXPECT_NE(Lien(1, GS_Classe, 3, 0), 0u);
  // Structure 0 names no row and 3 is past the two rows created, so both are refused, whereas
  // discipline 0 was accepted just above.
  EXPECT_THROW(Lien(0, GS_Classe, 4, 1), Exception);
  EXPECT_THROW(Lien(3, GS_Classe, 4, 1), Exception);
}

TEST_F(DisciplinesDeStructures, ForADisciplineTheRowsWithoutOneComeToo) {
  const uint32_t sans = Lien(1, GS_Classe, 1, 0);
  const uint32_t lettres = Lien(1, GS_Classe, 2, 1);
  Lien(1, GS_Groupe, 1, 2);
  const uint32_t ailleurs = Lien(2, GS_Classe, 1, 1);
  // Asked for discipline 1, the structure yields sans, which carries 0, along with lettres; the
  // group link to discipline 2 stays out.
  EXPECT_EQ(FLiens.RelationsDeStructurePourDiscipline(1, 1), (Numeros{sans, lettres}));
  // Both structures are of the subject left empty, in the structure table's order.
  EXPECT_EQ(FLiens.RelationsDeMatierePourDiscipline(0, 1), (Numeros{sans, lettres, ailleurs}));
  EXPECT_EQ(FLiens.RelationsDeMatierePourDiscipline(7, 1), Numeros{});
}

}  // namespace
}  // namespace calvane

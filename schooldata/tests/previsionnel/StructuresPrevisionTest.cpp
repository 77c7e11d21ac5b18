/*
 * Checks the tables that tie forecast structures to subject-MEF links and to class services, and
 * the tree in which a link is split into daughters. The fixture helpers write rows and return
 * their numbers, which the tests pass on to build relations. Some helpers skip the table checks,
 * while Rattacher and Scinder create their relation rows through the checked Creer, so a refusal
 * there surfaces as an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/xi/CustomXi.h"
#include "schooldata/niveaux/Requetes_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"

namespace calvane {
namespace {

using essai::CreerSansControle;
using Numeros = std::vector<uint32_t>;

// Subject-MEF links of two MEFs, written without their checks: only the
// forecast tables over them are under test.
class StructuresPrevision : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // The code is derived from the level, so the two MEFs of the fixture get distinct codes "1" and
  // "2".
  uint32_t MEF(uint32_t ANiveau) {
    TypeMEF mef;
    mef.NumeroNiveau = ANiveau;
    mef.Code = std::to_string(ANiveau);
    return CreerSansControle(Table<TXiMEF>(), mef);
  }
  uint32_t Lien(uint32_t AMEF, double AClasse, double ADedoublee = 0, uint32_t ADiscipline = 0,
                bool ADesactivee = false) {
    TypeRelationMatiereMEF lien;
    lien.NumeroMEF = AMEF;
    // Every link takes a fresh subject number, so links of one MEF never share a subject. No
    // subject row stands behind the number, which is one reason for writing without checks.
    lien.NumeroMatiere = FMatiereSuivante++;
    lien.NumeroDiscipline = ADiscipline;
    lien.DureeClasseEtablissement = TypeDuree::Heures(AClasse);
    lien.DureeDedoubleeEtablissement = TypeDuree::Heures(ADedoublee);
    lien.Desactivee = ADesactivee;
    const uint32_t numero = CreerSansControle(Table<TXiRelationMatiereMEF>(), lien);
    // A link is its own parent until it is split.
    lien = Table<TXiRelationMatiereMEF>().Donnees(numero);
    lien.NumeroRelationMere = numero;
    // The qualified call picks the base class Modifier, which takes a pointer, instead of the
    // table's own. Scinder writes the same way.
    Table<TXiRelationMatiereMEF>().TCustomXi::Modifier(numero, &lien);
    return numero;
  }
  // Draws its subject from the same counter as Lien, so a structure and its links carry different
  // subjects. The tests attach them all the same.
  uint32_t Structure(TypeGenreDureePrev AGenre) {
    TypeStructurePRV structure;
    structure.NumeroNiveau = 1;
    structure.NumeroMatiere = FMatiereSuivante++;
    structure.GenreDuree = AGenre;
    return CreerSansControle(Table<TXiStructurePRV>(), structure);
  }
  // Goes through the checked Creer: a repeated pair or an unknown structure throws.
  uint32_t Rattacher(uint32_t AStructure, uint32_t ALien) {
    return Table<TXiRelationStructureMatiereMEF>().Creer({0, AStructure, ALien});
  }
  // A split is recorded twice, as a row of the tree table and as the daughter's
  // NumeroRelationMere, which Lien had set to the daughter itself. Both have to be written for the
  // two to agree.
  void Scinder(uint32_t AMere, uint32_t AFille) {
    Table<TXiRelationRelationsMatiereMEF>().Creer({0, AMere, AFille});
    TypeRelationMatiereMEF fille = Table<TXiRelationMatiereMEF>().Donnees(AFille);
    fille.NumeroRelationMere = AMere;
    Table<TXiRelationMatiereMEF>().TCustomXi::Modifier(AFille, &fille);
  }

  uint32_t FMatiereSuivante = 1;
  // Created during member initialisation, which works because the base class that provides Table
  // is constructed before the members.
  uint32_t FSixieme = MEF(1);
  uint32_t FCinquieme = MEF(2);
};

TEST_F(StructuresPrevision, ANewClassStructureHasNoHeadcountAndAnUncountedNumber) {
  auto& structures = Table<TXiStructureClassePrev>();
  const TypeStructureClassePrev nouvelle = structures.NouvelArticle();
  EXPECT_EQ(nouvelle.Effectif, -1);
  // This is -101 wrapped to an unsigned 32-bit value (4294967296 - 101). Code that read it as a
  // plain count would see over four billion.
  EXPECT_EQ(nouvelle.NombreStructures, 0xFFFFFF9Bu);
  EXPECT_EQ(nouvelle.NumeroDiscipline, 0u);
  const uint32_t numero = structures.Creer(nouvelle);
  // Discipline 0 can be searched like any other and finds the rows that have none set.
  EXPECT_EQ(structures.NumerosDeDiscipline(0), Numeros{numero});
}

TEST_F(StructuresPrevision, AStructuresLinksMEFAndDisciplinesKeepRepeats) {
  const uint32_t structure = Structure(gdpClasse);
  // Both links share the MEF and discipline 4, so the lists below would shrink to one entry if
  // repeats were removed.
  const uint32_t premier = Lien(FSixieme, 3, 0, 4);
  const uint32_t second = Lien(FSixieme, 2, 0, 4);
  const uint32_t autre = Lien(FCinquieme, 1, 0, 5);
  const uint32_t r1 = Rattacher(structure, premier);
  Rattacher(structure, second);
  EXPECT_ANY_THROW(Rattacher(structure, second));
  // No structure has this number, so the relation is refused although the link exists.
  EXPECT_ANY_THROW(Rattacher(structure + 7, autre));
  auto& relations = Table<TXiRelationStructureMatiereMEF>();
  EXPECT_EQ(relations.LiensDeStructure(structure), (Numeros{premier, second}));
  EXPECT_EQ(relations.MEFDeStructure(structure), (Numeros{FSixieme, FSixieme}));
  EXPECT_EQ(relations.DisciplinesDeStructure(structure), (Numeros{4, 4}));
  // False although both links belong to FSixieme: with repeats kept, the list has two entries. The
  // structure with a single link, further down, gives true.
  EXPECT_FALSE(relations.AUnSeulMEF(structure));
  EXPECT_EQ(relations.RelationDeStructureEtLien(structure, premier), r1);
  EXPECT_EQ(relations.RelationDeStructureEtLien(structure, autre), 0u);
  EXPECT_EQ(relations.RelationsDeRelationMatiereMEF(premier), Numeros{r1});

  const uint32_t seule = Structure(gdpClasse);
  Rattacher(seule, autre);
  EXPECT_TRUE(relations.AUnSeulMEF(seule));
}

TEST_F(StructuresPrevision, AStructureNamingALinkGoneRaises) {
  const uint32_t structure = Structure(gdpClasse);
  const uint32_t lien = Lien(FSixieme, 3);
  const uint32_t relation = Rattacher(structure, lien);
  // The link deleted under its structure row, as an older base may hold it.
  TypeRelationStructureMatiereMEF orpheline =
      Table<TXiRelationStructureMatiereMEF>().Donnees(relation);
  // The checked path is bypassed to leave the row pointing at a link number that does not exist.
  orpheline.NumeroRelationMatiereMEF = lien + 40;
  Table<TXiRelationStructureMatiereMEF>().TCustomXi::Modifier(relation, &orpheline);
  // Both queries have to read the link to learn its MEF, so a missing link raises instead of being
  // skipped.
  EXPECT_THROW(Table<TXiRelationStructureMatiereMEF>().MEFDeStructure(structure),
               EExceptionArticleInexistant);
  EXPECT_THROW(Table<TXiRelationStructureMatiereMEF>().AUnSeulMEF(structure),
               EExceptionArticleInexistant);
}

TEST_F(StructuresPrevision, ALinksStructureIsOfItsKindAndNeedsHoursOfThatKind) {
  const uint32_t lien = Lien(FSixieme, 3, 0);
  const uint32_t entiere = Structure(gdpClasse);
  const uint32_t dedoublee = Structure(gdpDedoublee);
  // Attached before the class structure, so the kind asked for, not the first row found, must
  // decide the answer.
  Rattacher(dedoublee, lien);
  const uint32_t relation = Rattacher(entiere, lien);
  auto& relations = Table<TXiRelationStructureMatiereMEF>();
  // Both outputs start at 9 to show that the call writes them: the found numbers on success, 0 on
  // failure.
  uint32_t structure = 9;
  uint32_t trouvee = 9;
  EXPECT_TRUE(relations.StructureDeLien(lien, gdpClasse, structure, trouvee));
  EXPECT_EQ(structure, entiere);
  EXPECT_EQ(trouvee, relation);
  // No split hours: the split structure is not the link's.
  EXPECT_FALSE(relations.StructureDeLien(lien, gdpDedoublee, structure, trouvee));
  EXPECT_EQ(structure, 0u);
  EXPECT_EQ(trouvee, 0u);
  // An unknown link answers false and does not throw.
  EXPECT_FALSE(relations.StructureDeLien(lien + 30, gdpClasse, structure, trouvee));
}

TEST_F(StructuresPrevision, TheLastStructureOfAServiceOfAKindAndThoseOfADiscipline) {
  auto& structures = Table<TXiStructureClassePrev>();
  // Builds a structure of a given kind and discipline, leaving the other fields as NouvelArticle
  // sets them.
  auto structure = [&structures](TypeGenreDureePrev AGenre, uint32_t ADiscipline) {
    TypeStructureClassePrev article = structures.NouvelArticle();
    article.GenreDuree = AGenre;
    article.NumeroDiscipline = ADiscipline;
    return CreerSansControle(structures, article);
  };
  const uint32_t a = structure(gdpDedoublee, 3);
  const uint32_t b = structure(gdpClasse, 4);
  const uint32_t c = structure(gdpDedoublee, 4);
  auto& liens = Table<TXiRelationStructureServiceClassePrev>();
  // Linked in the order c, a, b to service 8, so the sorted result a, b, c cannot come from
  // insertion order. No service 8 or 9 is created, hence the unchecked writes.
  for (uint32_t s : {c, a, b}) CreerSansControle(liens, {0, s, 8});
  const uint32_t autre = CreerSansControle(liens, {0, a, 9});
  // Written this way, a repeated pair returns 0 instead of throwing, so callers must look at the
  // number.
  EXPECT_EQ(CreerSansControle(liens, {0, a, 9}), 0u);
  EXPECT_EQ(liens.StructuresDeService(8), (Numeros{a, b, c}));
  // Both a and c are split structures of service 8; c wins as the last in structure order,
  // although it was linked first.
  EXPECT_EQ(liens.StructureDeServiceEtGenre(8, gdpDedoublee), c);
  EXPECT_EQ(liens.StructureDeServiceEtGenre(8, gdpReduite), 0u);
  EXPECT_EQ(liens.StructuresDeServiceEtDiscipline(8, 4), (Numeros{b, c}));
  EXPECT_EQ(liens.ServicesDeStructure(a), (Numeros{8, 9}));
  EXPECT_EQ(liens.RelationDeStructureEtService(a, 9), autre);
  EXPECT_EQ(liens.RelationDeStructureEtService(b, 9), 0u);
}

TEST_F(StructuresPrevision, ASplitRootIsNoLongerALeafAndItsMEFListsItsChildren) {
  const uint32_t racine = Lien(FSixieme, 3);
  const uint32_t fille1 = Lien(FSixieme, 1);
  const uint32_t fille2 = Lien(FSixieme, 2);
  const uint32_t seule = Lien(FSixieme, 1);
  const uint32_t desactivee = Lien(FSixieme, 1, 0, 0, true);
  // A link of the other MEF, which must stay out of both lists for FSixieme below.
  Lien(FCinquieme, 1);
  Scinder(racine, fille1);
  Scinder(racine, fille2);
  auto& arbre = Table<TXiRelationRelationsMatiereMEF>();
  // fille1 already has racine as mother, and a second mother is refused.
  EXPECT_ANY_THROW(arbre.Creer({0, seule, fille1}));
  EXPECT_FALSE(arbre.EstRacineSansFille(racine));
  EXPECT_TRUE(arbre.EstRacineSansFille(seule));
  // fille1 has no daughter either, but its mother is another link, so it is not a root.
  EXPECT_FALSE(arbre.EstRacineSansFille(fille1));
  EXPECT_TRUE(arbre.EstFeuilleActive(fille1));
  EXPECT_FALSE(arbre.EstFeuilleActive(desactivee));
  EXPECT_EQ(arbre.NombreDeFilles(racine), 2);
  EXPECT_NE(arbre.RelationDeFille(fille2), 0u);
  // The lookup goes from daughter to tree row; racine is nobody's daughter, so it gives 0.
  EXPECT_EQ(arbre.RelationDeFille(racine), 0u);
  TypeEnsembleCardinal liens;
  // With both flags false the split racine and the deactivated link are left out; with both true
  // they come back. The flags are changed together, so this does not tell which one governs which
  // link.
  arbre.LiensDeMEF(FSixieme, false, false, liens);
  EXPECT_EQ(liens.Items(), (Numeros{fille1, fille2, seule}));
  arbre.LiensDeMEF(FSixieme, true, true, liens);
  EXPECT_EQ(liens.Items(), (Numeros{racine, fille1, fille2, seule, desactivee}));
  // A link with children or without hours is not forecast.
  auto& requetes = Requetes<TRequetesRelationMatiereMEF>();
  EXPECT_FALSE(requetes.EstLienPrevisionnable(racine));
  EXPECT_TRUE(requetes.EstLienPrevisionnable(fille1));
  // Active and without daughters, but with zero hours, so it is not forecast.
  EXPECT_FALSE(requetes.EstLienPrevisionnable(Lien(FSixieme, 0)));
}

}  // namespace
}  // namespace calvane

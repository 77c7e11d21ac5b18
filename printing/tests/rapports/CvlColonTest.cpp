/*
 * Compares the table of list columns with a reference text file, then probes its lookups, widths
 * and attributes. TXiInfosColonne is reached through one shared instance, which these tests read
 * without changing. Chercher turns a list and a column name into a number, and Donnees turns that
 * number into the column's record. The number 0 means that the name is not in that list, so tests
 * check for it before relying on a record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "printing/rapports/CvlColon.h"

namespace calvane {
namespace {

using ::testing::ElementsAreArray;

TEST(CvlColonTest, LeNumeroDUneColonneDeService) {
  const struct {
    const char* Nom;
    int32_t Numero;
  } cas[] = {{"ColServiceBidon", 0},
             {"ColServiceActif", 1},
             {"ColServiceGroupe", 6},
             {"ColServiceNombreEvaluations", 17},
             {"ColServiceInconnue", 0},
             {"colservicegroupe", 0},
             {"", 0}};
  // The name must match exactly, case included. An unknown or empty name gives 0, which is also
  // the number of ColServiceBidon, so 0 alone does not tell them apart.
  for (const auto& un : cas) EXPECT_EQ(NumeroColonneService(un.Nom), un.Numero) << un.Nom;
}

// The committed table of the column names of every list, in rank order.
TEST(CvlColonTest, LesColonnesDeChaqueListeSontCellesDeLaTableDeReference) {
  std::ifstream fichier(std::string(CALVANE_TEST_DATA) + "/ColonnesListes.txt");
  ASSERT_TRUE(fichier) << CALVANE_TEST_DATA;
  std::map<std::string, std::vector<std::string>> attendues;
  std::string ligne;
  while (std::getline(fichier, ligne)) {
    // Blank lines and lines starting with # are skipped; the others hold a list, a rank and a
    // column name separated by spaces.
    if (ligne.empty() || ligne[0] == '#') continue;
    std::istringstream champs(ligne);
    std::string liste;
    size_t rang = 0;
    std::string nom;
    champs >> liste >> rang >> nom;
    auto& noms = attendues[liste];
    // Ranks must follow one another from 0 within a list: the third name read for a list has to
    // carry rank 2. A gap or a repeat in the file stops the test here.
    ASSERT_EQ(rang, noms.size()) << ligne;
    noms.push_back(nom);
  }
  ASSERT_EQ(attendues.size(), 38u);
  TXiInfosColonne& table = TXiInfosColonne::Instance();
  std::map<std::string, std::vector<std::string>> construites;
  for (const uint32_t numero : table.ListeNumeros()) {
    const TypeInfosColonne& infos = table.Donnees(numero);
    const std::string liste(boost::describe::enum_to_string(infos.Liste, "?"));
    auto& noms = construites[liste];
    // The numbers need not come in rank order, so the list grows as needed. A slot already filled
    // means that two columns share a rank, and a slot left empty fails the comparison below.
    if (noms.size() <= infos.Rang) noms.resize(infos.Rang + 1);
    EXPECT_TRUE(noms[infos.Rang].empty()) << liste << " " << infos.Rang;
    noms[infos.Rang] = infos.NomColonne;
  }
  for (const auto& [liste, noms] : attendues)
    EXPECT_THAT(construites[liste], ElementsAreArray(noms)) << liste;
  // The loop above runs over the expected lists only; equal sizes prove that the table has no
  // additional list.
  EXPECT_EQ(construites.size(), attendues.size());
}

TEST(CvlColonTest, UneColonneParListeEtParNomAvecLesLargeursDeSonGroupe) {
  TXiInfosColonne& table = TXiInfosColonne::Instance();
  const uint32_t impression = table.Chercher(ListeImpressionDevoir, "ColCoeffDuDevoir");
  const uint32_t affichage = table.Chercher(ListeAffichageDevoir, "ColCoeffDuDevoir");
  ASSERT_NE(impression, 0u);
  ASSERT_NE(affichage, 0u);
  // The same name in two lists gives two records: the kind of file differs, while the widths are
  // shared.
  EXPECT_NE(impression, affichage);
  EXPECT_EQ(table.Donnees(impression).Rang, 16u);
  EXPECT_EQ(table.Donnees(impression).GenreFichier, FichierIMP);
  EXPECT_EQ(table.Donnees(affichage).GenreFichier, FichierCFG);
  EXPECT_THAT(table.Donnees(impression).Taille, ElementsAreArray(table.Donnees(affichage).Taille));
  // ColProfCiv exists, but in another list: the search does not look beyond the list it is given.
  EXPECT_EQ(table.Chercher(ListeImpressionDevoir, "ColProfCiv"), 0u);

  const int32_t civilite[] = {27, 32, 32, 35, 50, 60, 60, 60, 60, 100};
  EXPECT_THAT(table.Donnees(table.Chercher(ListeImpressionProf, "ColProfCiv")).Taille,
              ElementsAreArray(civilite));
  const int32_t premiere[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 60};
  EXPECT_THAT(table.Donnees(table.Chercher(ListeAffichageClasse, "ColClasseBidon")).Taille,
              ElementsAreArray(premiere));
  EXPECT_EQ(
      table.Donnees(table.Chercher(ListeImpressionDevoir, "ColDevoirBidon")).Taille[TailleColImp],
      16);
}

TEST(CvlColonTest, LesAttributsDesListesDEleves) {
  TXiInfosColonne& table = TXiInfosColonne::Instance();
  // Returns the attributes of a column, and records a failure naming the column when the lookup
  // gives 0.
  const auto attributs = [&](TypeEnumereListe AListe, const char* ANom) {
    const uint32_t numero = table.Chercher(AListe, ANom);
    EXPECT_NE(numero, 0u) << ANom;
    return table.Donnees(numero).Attributs;
  };
  constexpr TypeAttributsColonne tous = ColAutorise | ColVisible | ColEditable | ColSupprimable;
  // The same column name may carry other attributes in another list: ColEleveSexe is not visible
  // in the import list but has all four flags in the display list. An attribute value of 0 still
  // belongs to a column that exists, since the lambda checks its number.
  EXPECT_EQ(attributs(ListeImportationEleve, "ColEleveSexe"),
            ColAutorise | ColEditable | ColSupprimable);
  EXPECT_EQ(attributs(ListeImportationEleve, "ColEleveNom"), tous);
  EXPECT_EQ(attributs(ListeImportationEleve, "ColEleveClasse"), tous);
  EXPECT_EQ(attributs(ListeImportationEleve, "ColEleveNAbsence"), 0);
  EXPECT_EQ(attributs(ListeAffichageEleve, "ColEleveNRetard"), 0);
  EXPECT_EQ(attributs(ListeImpressionEleve, "ColEleveNRetard"), tous);
  EXPECT_EQ(attributs(ListeImpressionElevesParCours, "ColEleveSexe"), tous);
  EXPECT_EQ(attributs(ListeAffichageEleve, "ColEleveSexe"), tous);
}

}  // namespace
}  // namespace calvane

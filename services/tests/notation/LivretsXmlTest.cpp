/*
 * Feeds TLivretsXml the test data's Livrets.xml and short texts built here, then checks the tree
 * of courses, kinds, teachings and items left in Filieres(). Lire takes the XML itself and
 * LireFichier a path made by Fichier; both answer with a bool. Input that is refused must return
 * false and leave Filieres() empty. Each test reads into its own TLivretsXml, so none depends on
 * another.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/chemins/QSPath.h"
#include "services/notation/LivretsXml.h"

namespace calvane {
namespace {

// EXPECT_TRUE is used because the ASSERT macros cannot stand in a function that returns a value.
// After a failed read the caller still gets an object, and its own ASSERT on the size stops it
// before it indexes.
TLivretsXml Livrets() {
  TLivretsXml livrets;
  EXPECT_TRUE(livrets.LireFichier(TLivretsXml::Fichier(CALVANE_TEST_DATA)));
  return livrets;
}

TEST(LivretsXml, ReadsCoursesAtAnyDepthWithTheirKindsTeachingsAndItems) {
  const TLivretsXml livrets = Livrets();
  ASSERT_EQ(livrets.Filieres().size(), 2u);
  const TypeFiliereLivret& st2s = livrets.Filieres()[0];
  EXPECT_EQ(st2s.Nom, "1ST2S");
  // The block whose kind differs from "Commun" only in case is skipped.
  ASSERT_EQ(st2s.Genres.size(), 2u);
  EXPECT_EQ(st2s.Genres[0].Genre, EnsCommun);
  EXPECT_EQ(st2s.Genres[1].Genre, EnsLV);
  ASSERT_EQ(st2s.Genres[0].Enseignements.size(), 2u);
  const TypeEnseignementLivret& francais = st2s.Genres[0].Enseignements[0];
  EXPECT_EQ(francais.NomMetaMatiere, "FRANÇAIS");
  EXPECT_EQ(francais.Rang, 1);
  EXPECT_EQ(st2s.Genres[0].Enseignements[1].Rang, 2);
  // The empty second item keeps its place: the next one is rank 3.
  ASSERT_EQ(francais.Items.size(), 2u);
  EXPECT_EQ(francais.Items[0].Rang, 1);
  EXPECT_EQ(francais.Items[0].Libelle, "Lire et analyser un texte");
  EXPECT_EQ(francais.Items[1].Rang, 3);
  EXPECT_EQ(francais.Items[1].Libelle, "Argumenter à l'écrit");
  const TypeFiliereLivret& seconde = livrets.Filieres()[1];
  EXPECT_EQ(seconde.Nom, "2GT");
  ASSERT_EQ(seconde.Genres.size(), 1u);
  EXPECT_EQ(seconde.Genres[0].Genre, EnsSpecialite);
  ASSERT_EQ(seconde.Genres[0].Enseignements.size(), 1u);
  EXPECT_TRUE(seconde.Genres[0].Enseignements[0].Items.empty());
}

TEST(LivretsXml, EveryChildNodeTakesAPositionAndAnItemIsItsOwnText) {
  TLivretsXml livrets;
  // Under k the comment is child 1, so the teaching is rank 2. Under e the children are the first
  // i, the text, the empty i and the last i, so the items kept have ranks 1 and 4. The x inside b
  // is not the item's own text, which leaves "az".
  ASSERT_TRUE(livrets.Lire(
      "<l><filiere nom='C'><k genre='Commun'><!-- c --><e nom='M'><i>a<b>x</b>z</i>texte<i/>"
      "<i>b</i></e></k></filiere></l>"));
  ASSERT_EQ(livrets.Filieres().size(), 1u);
  ASSERT_EQ(livrets.Filieres()[0].Genres.size(), 1u);
  const auto& enseignements = livrets.Filieres()[0].Genres[0].Enseignements;
  ASSERT_EQ(enseignements.size(), 1u);
  EXPECT_EQ(enseignements[0].Rang, 2);
  ASSERT_EQ(enseignements[0].Items.size(), 2u);
  EXPECT_EQ(enseignements[0].Items[0].Libelle, "az");
  EXPECT_EQ(enseignements[0].Items[1].Rang, 4);
}

struct TCasHostile {
  const char* Nom;
  std::string Contenu;
};

class LivretsXmlHostile : public ::testing::TestWithParam<TCasHostile> {};

TEST_P(LivretsXmlHostile, IsRefusedWhole) {
  TLivretsXml livrets;
  EXPECT_FALSE(livrets.Lire(GetParam().Contenu));
  EXPECT_TRUE(livrets.Filieres().empty());
}

std::string TropDeNoeuds() {
  std::string texte = "<l><filiere nom='C'><k genre='Commun'><e nom='M'>";
  // The bound is inclusive, so there is one i element more than KNombreNoeudsMax before the
  // enclosing nodes are even counted.
  for (size_t i = 0; i <= TLivretsXml::KNombreNoeudsMax; ++i) texte += "<i>t</i>";
  return texte + "</e></k></filiere></l>";
}

std::string TropProfond() {
  std::string texte;
  // Opens KProfondeurMax + 1 elements, which puts the course below the depth limit; the second
  // loop closes as many, so only the depth is at fault.
  for (int i = 0; i <= TLivretsXml::KProfondeurMax; ++i) texte += "<a>";
  texte += "<filiere nom='P'/>";
  for (int i = 0; i <= TLivretsXml::KProfondeurMax; ++i) texte += "</a>";
  return texte;
}

// TropGrand exceeds KTailleMax by the seven characters of its two tags.
INSTANTIATE_TEST_SUITE_P(
    Fichiers, LivretsXmlHostile,
    ::testing::Values(
        TCasHostile{"Malforme", "<l><filiere nom='A'><k genre='LV'><e nom='X'>"},
        TCasHostile{"Entites", "<!DOCTYPE l [<!ENTITY a 'x'>]><l><filiere nom='&a;'/></l>"},
        TCasHostile{"TropDeNoeuds", TropDeNoeuds()}, TCasHostile{"TropProfond", TropProfond()},
        TCasHostile{"TropGrand", "<l>" + std::string(TLivretsXml::KTailleMax, ' ') + "</l>"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(LivretsXml, AMissingFileReadsNothing) {
  TLivretsXml livrets;
  EXPECT_FALSE(livrets.LireFichier(TLivretsXml::Fichier("/nonexistent")));
  EXPECT_TRUE(livrets.Filieres().empty());
}

TEST(LivretsXml, TheFileLiesInTheGivenFolderOrElseInTheProgramsFolder) {
  EXPECT_EQ(TLivretsXml::Fichier("/d"), "/d/Livrets.xml");
  EXPECT_EQ(TLivretsXml::Fichier(""), TPath::RepertoireModule() + "Livrets.xml");
}

}  // namespace
}  // namespace calvane

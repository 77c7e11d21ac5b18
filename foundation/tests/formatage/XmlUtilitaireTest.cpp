/*
 * Exercises the XML helpers on small in-memory documents: walking children by name, reading texts
 * and attributes, adding and removing nodes, and cutting texts to a length. Further tests cover
 * short date formats, accent-blind comparison, and sets written as decimal numbers or week lists.
 * The last two load and save whole documents, one of them through a folder in the system's
 * temporary directory that it deletes before and after use.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/collections/Ensemble.h"
#include "foundation/formatage/HttpChaine.h"
#include "foundation/formatage/UtilitaireFormatage.h"
#include "foundation/formatage/XmlUtilitaire.h"
#include "foundation/formatage/XmlUtilitaireDonnee.h"

namespace calvane {
namespace {

// Callers receive the node without its document, so the tests built on this helper depend on the
// node staying usable by itself.
TNoeudXml Racine(const char* ATexte) {
  return TDocumentXml::Charger(ATexte).ElementDocument();
}

TEST(XmlUtilitaireTest, WalksChildrenOfOneNameOnlyAndExactCase) {
  TNoeudXml racine = Racine("<R><A n='1'/><b/><A n='2'/><a n='x'/>texte<A n='3'/></R>");
  std::vector<std::string> vus;
  TNoeudXml courant;
  // Both calls need the same parent and name. The walk skips b, the lower-case a and the text
  // node, and ends when no further match leaves courant empty.
  for (TXmlUtilitaire::GetFirst(courant, racine, "A"); courant;
       TXmlUtilitaire::GetNext(courant, racine, "A"))
    vus.push_back(courant.Attribut("n"));
  EXPECT_EQ(vus, (std::vector<std::string>{"1", "2", "3"}));
  TXmlUtilitaire::GetFirst(courant, TNoeudXml(), "A");
  EXPECT_FALSE(courant);
  EXPECT_TRUE(TXmlUtilitaire::Existe(racine));
  EXPECT_TRUE(TXmlUtilitaire::Existe(racine, "b"));
  EXPECT_FALSE(TXmlUtilitaire::Existe(racine, "B"));
  EXPECT_FALSE(TXmlUtilitaire::Existe(TNoeudXml()));
}

TEST(XmlUtilitaireTest, ReadsTextsAndAttributesOfANamedChild) {
  TNoeudXml racine = Racine("<R><T>a &amp;lt; b</T><N v='42' w='-1' z='x'/></R>");
  std::string texte;
  ASSERT_TRUE(TXmlUtilitaire::GetNoeudTexte(texte, racine, "T"));
  // The DOM decodes one level; entities left in the text are decoded too.
  EXPECT_EQ(texte, "a < b");
  EXPECT_FALSE(TXmlUtilitaire::GetNoeudTexte(texte, racine, "absent"));
  std::string valeur = "inchangé";
  // Whether the attribute or the child is missing, the output must keep its former value.
  EXPECT_FALSE(TXmlUtilitaire::GetAttribut(valeur, racine, "absent", "N"));
  EXPECT_FALSE(TXmlUtilitaire::GetAttribut(valeur, racine, "v", "absent"));
  EXPECT_EQ(valeur, "inchangé");
  ASSERT_TRUE(TXmlUtilitaire::GetAttribut(valeur, racine, "v", "N"));
  EXPECT_EQ(valeur, "42");
  EXPECT_EQ(TXmlUtilitaire::GetCardinalAttribut(racine, "v", "N"), 42u);
  // Negative, non-numeric and absent values all read as 0, so a caller cannot tell them from a
  // real 0.
  EXPECT_EQ(TXmlUtilitaire::GetCardinalAttribut(racine, "w", "N"), 0u);
  EXPECT_EQ(TXmlUtilitaire::GetCardinalAttribut(racine, "z", "N"), 0u);
  EXPECT_EQ(TXmlUtilitaire::GetCardinalAttribut(racine, "absent", "N"), 0u);
}

TEST(XmlUtilitaireTest, BuildsAndRemovesNodes) {
  TDocumentXml document = TDocumentXml::Charger("<R/>");
  TNoeudXml racine = document.ElementDocument();
  TXmlUtilitaire::CreerNoeudTexte(racine, "T", "x < y");
  TXmlUtilitaire::AjouterNoeud(racine, "V");
  // The arguments after the parent are child name, value, then attribute name. All are texts, so
  // swapping the last two would still compile but write 1="a" instead of a="1".
  EXPECT_TRUE(TXmlUtilitaire::AjouterAttribut(racine, "V", "1", "a"));
  EXPECT_FALSE(TXmlUtilitaire::AjouterAttribut(racine, "absent", "1", "a"));
  EXPECT_EQ(document.EnTexte().substr(document.EnTexte().find("<R>")),
            "<R><T>x &lt; y</T><V a=\"1\"/></R>\n");
  TXmlUtilitaire::DetruireNoeud(racine, "T");
  TNoeudXml v;
  ASSERT_TRUE(TXmlUtilitaire::GetNoeud(v, racine, "V"));
  TXmlUtilitaire::DetruireNoeud(v);
  EXPECT_EQ(racine.NombreFils(), 0u);
  TXmlUtilitaire::DetruireNoeud(TNoeudXml(), "T");
}

TEST(XmlUtilitaireTest, CutsTextsToTheirMaximum) {
  // Max 0 means no limit, and -1 falls back on the third argument of the call, here 3. Length
  // counts UTF-16 units, not bytes: two é fit in 2, but the emoji needs two units after the a, 3
  // in all, so it is dropped whole rather than split.
  struct TCas {
    std::string Texte;
    int32_t Max;
    std::string Attendu;
  } cas[] = {
      {"abcdef", 0, "abcdef"}, {"abcdef", 4, "abcd"},    {"abcdef", -1, "abc"},
      {"ééé", 2, "éé"},        {"a\U0001F600b", 2, "a"}, {"ab", 5, "ab"},
  };
  for (TCas& c : cas) {
    // The trace takes its copy of the text first, because the call shortens c.Texte in place. The
    // result is true even when something was cut.
    SCOPED_TRACE(c.Texte + " " + std::to_string(c.Max));
    EXPECT_TRUE(TXmlUtilitaire::EstTailleCorrecte(c.Texte, c.Max, 3));
    EXPECT_EQ(c.Texte, c.Attendu);
  }
}

TEST(UtilitaireDateTest, ShortFormats) {
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, false), "dd/mm");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, true), "dd/mm/yy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, false), "dd mmm");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, true), "dd mmm yy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourtEtAnnee(true), "dd/mm/yyyy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourtEtAnnee(false), "dd mmm yyyy");
}

TEST(UtilitaireFormatageTest, TextsDifferOnlyBeyondCaseAccentsAndOuterSpaces) {
  EXPECT_FALSE(SontDifferentsSansAccents("  Élève ", "eleve"));
  EXPECT_TRUE(SontDifferentsSansAccents("eleve", "elevé s"));
}

enum class TypeJourEssai : uint8_t { J0, J1, J2, J3, J4, J5, J6, J7, J8, J9 };

TEST(HttpChaineTest, SetStorageAsADecimalNumber) {
  TEnsemble<TypeJourEssai, TypeJourEssai::J0, TypeJourEssai::J9> jours;
  EXPECT_EQ(THttpChaine::SetOfToString(jours), "0");
  jours.Inclure(TypeJourEssai::J0);
  jours.Inclure(TypeJourEssai::J9);
  // Each member is the bit of its rank: J0 gives 1 and J9 gives 512, so the sum needs more than
  // one byte.
  EXPECT_EQ(THttpChaine::SetOfToString(jours), "513");
  TEnsemble<uint8_t, 0, 255> tous;
  // The counter is an int because a uint8_t could never exceed 255 and the loop would not end.
  for (int valeur = 0; valeur <= 255; ++valeur) tous.Inclure(static_cast<uint8_t>(valeur));
  // 2^256 - 1
  EXPECT_EQ(THttpChaine::SetOfToString(tous),
            "115792089237316195423570985008687907853269984665640564039457584007913129639935");
  int32_t entier = 7;
  EXPECT_EQ(THttpChaine::SetOfToString(&entier, InfoType<int32_t>()), "");
  EXPECT_EQ(THttpChaine::TypeArrondiToString(ArrondiParExces), "2");
}

TEST(HttpChaineTest, WeekSetsInTheirShortForm) {
  TypeDomaine domaine = THttpChaine::StringCourteToTypeDomaine("[1..3,52]");
  EXPECT_EQ(domaine.NombreSemaines(), 4);
  EXPECT_EQ(THttpChaine::TypeDomaineToStringCourte(domaine), "[1..3,52]");
  // One bad item discards the whole list: [1..3,x] gives no week, not three. The brackets are
  // required, and week 53 is refused.
  for (const char* illisible : {"[1..3,x]", "1,2", "[53]", ""})
    EXPECT_EQ(THttpChaine::StringCourteToTypeDomaine(illisible).NombreSemaines(), 0) << illisible;
}

}  // namespace
}  // namespace calvane


namespace calvane {
namespace {

TEST(XmlUtilitaireDonneeTest, ReadsATextWithoutItsForbiddenCharactersAndSavesUnderItsRoot) {
  TXmlUtilitaireDonnee donnee("<Decl a='1'>x\x01y</Decl>");
  ASSERT_TRUE(donnee.GetRacine());
  EXPECT_EQ(donnee.GetRacine().Texte(), "xy");
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / "xml_utilitaire_donnee";
  // A folder left by an interrupted run could otherwise supply an old Decl.xml and hide a failed
  // save.
  std::filesystem::remove_all(dossier);
  // The first argument becomes a subfolder and the root element names the file, giving
  // Declarations/Decl.xml. The folder was just removed, so saving has to create the path.
  donnee.Sauver("Declarations", dossier.string());
  // With true as second argument the text is a file path; the constructor call above, without it,
  // takes the XML itself.
  TXmlUtilitaireDonnee relu((dossier / "Declarations" / "Decl.xml").string(), true);
  EXPECT_EQ(relu.GetRacine().Attribut("a"), "1");
  std::filesystem::remove_all(dossier);
}

TEST(XmlUtilitaireDonneeTest, ANewDocumentGetsItsRootAndAMissingFileGivesAnEmptyOne) {
  TXmlUtilitaireDonnee absent("/chemin/inexistant.xml", true);
  EXPECT_FALSE(absent.GetRacine());
  absent.Sauver("x", "/chemin/inexistant");  // nothing to write: no root
  TXmlUtilitaireDonnee vide;
  vide.CreerRacine("Parametres");
  EXPECT_NE(vide.Str().find("<Parametres/>"), std::string::npos) << vide.Str();
}

}  // namespace
}  // namespace calvane

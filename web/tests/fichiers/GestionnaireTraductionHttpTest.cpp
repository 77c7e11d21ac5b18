/*
 * Checks how a translation page is written, cached and given a version, first with a test class
 * whose texts are set by hand and last with the real class fed by a declaration of files. A
 * request for a page or its version builds the page through RemplirPage when none is cached, and
 * ViderCache forces a new build. The texts and scripts therefore have to be in place before the
 * first request. The tests compare exact lines, count the builds or look at the order of the
 * groups in the page.
 */
#include <gtest/gtest.h>

#include "web/fichiers/GestionnaireTraductionHttp.h"
#include "web/tests/fichiers/FichiersInternetEssai.h"

namespace calvane {
namespace {

class TTraductionsTexteEssai : public TGestionnaireTraductionHttp {
 public:
  TTraductionsTexteEssai() : TGestionnaireTraductionHttp(nullptr) {}
  // A vector and not a map, so that the lines keep their order and a key may come twice.
  std::vector<std::pair<std::string, std::string>> Textes;
  std::set<std::string> Scripts;
  int Constructions = 0;
  bool Echouer = false;

 protected:
  // Spaces 0 to 13 are served; 20, used below, is not.
  bool EstUnEspaceTraduit(uint32_t AGenreEspace) override { return AGenreEspace < 14; }
  void RemplirPage(uint32_t AGenreEspace) override {
    ++Constructions;
    for (const auto& [cle, texte] : Textes) AjouterTraduction(cle, texte);
    // Without scripts the common texts are not asked for, so the page holds just the lines of
    // Textes, which the exact comparisons below need.
    if (!Scripts.empty()) AjouterTraductionsCommunes(AGenreEspace, Scripts);
    // Thrown after the lines were added, so that a failed build leaves a half-made page behind to
    // be dropped.
    if (Echouer) throw Exception("échec");
  }
};

// Each text has to end up inside a quoted JavaScript string on one line. A quote gets a backslash
// unless it has one, CR LF becomes <br>, a lone CR or LF and the separators U+2028 and U+2029
// become escapes. An odd run of backslashes at the end would escape the closing quote, so it gets
// one more: one becomes two, three become four, two stay two.
TEST(GestionnaireTraductionHttpTest, LignesDesTextesEchappees) {
  struct Cas {
    const char* Texte;
    const char* Ligne;
  } const cas[] = {
      {"simple", "GTraductions.add(\"k\", \"simple\");\r\n"},
      {"a \"b\"", "GTraductions.add(\"k\", \"a \\\"b\\\"\");\r\n"},
      {"deja \\\"c\\\"", "GTraductions.add(\"k\", \"deja \\\"c\\\"\");\r\n"},
      {"ligne1\r\nligne2", "GTraductions.add(\"k\", \"ligne1<br>ligne2\");\r\n"},
      {"", "GTraductions.add(\"k\", \"\");\r\n"},
      {"un\ndeux\rtrois", "GTraductions.add(\"k\", \"un\\ndeux\\rtrois\");\r\n"},
      {"a\u2028b\u2029c", "GTraductions.add(\"k\", \"a\\u2028b\\u2029c\");\r\n"},
      {"fin\\", "GTraductions.add(\"k\", \"fin\\\\\");\r\n"},
      {"fin\\\\\\", "GTraductions.add(\"k\", \"fin\\\\\\\\\");\r\n"},
      {"pair\\\\", "GTraductions.add(\"k\", \"pair\\\\\");\r\n"},
      {"a\\tb\\", "GTraductions.add(\"k\", \"a\\tb\\\\\");\r\n"},
  };
  for (const Cas& c : cas) {
    // A new object for each case, as the page of the previous one would come from the cache.
    TTraductionsTexteEssai traductions;
    traductions.Textes = {{"k", c.Texte}};
    EXPECT_EQ(traductions.GetPage(1), c.Ligne) << c.Texte;
  }
}

TEST(GestionnaireTraductionHttpTest, PageConstruiteUneFoisEtVersionStable) {
  TTraductionsTexteEssai traductions;
  traductions.Textes = {{"liste.creer", "Créer"}, {"x", "y"}};
  std::string page = traductions.GetPage(3);
  // The version is taken from the page already built, hence a single construction after both
  // calls.
  std::string version = traductions.GetCRC32(3);
  EXPECT_EQ(traductions.Constructions, 1);
  EXPECT_EQ(version, std::to_string(TMethodesMathematique::Crc32(page)));
  traductions.ViderCache();
  EXPECT_EQ(traductions.GetCRC32(3), version);
  EXPECT_EQ(traductions.Constructions, 2);
  // A space that is not served has no page and no version; nothing is built.
  EXPECT_EQ(traductions.GetPage(20), "");
  EXPECT_EQ(traductions.GetCRC32(20), "");
  EXPECT_EQ(traductions.Constructions, 2);
}

TEST(GestionnaireTraductionHttpTest, VersionDUnePageVideEstZeroEtNonSignee) {
  TTraductionsTexteEssai vide;
  // An empty page of a served space still has a version, "0", unlike a space that is not served,
  // whose version is empty.
  EXPECT_EQ(vide.GetCRC32(1), "0");
  TTraductionsTexteEssai traductions;
  traductions.Textes = {{"a", "b"}};
  // A CRC from 2147483648 up would show a minus sign if printed as a signed 32-bit number, and
  // such values have ten digits. The loop lengthens the page until its version has ten digits, for
  // at most 40 rounds.
  for (int i = 0; i < 40 && traductions.GetCRC32(1).size() < 10; ++i) {
    traductions.Textes.push_back({"a", std::to_string(i)});
    // Without this the cached version would come back unchanged in each round.
    traductions.ViderCache();
  }
  std::string version = traductions.GetCRC32(1);
  EXPECT_EQ(version, std::to_string(TMethodesMathematique::Crc32(traductions.GetPage(1))));
  EXPECT_EQ(version.find('-'), std::string::npos);
}

TEST(GestionnaireTraductionHttpTest, EchecDeConstructionNeLaissePasDePage) {
  TTraductionsTexteEssai traductions;
  traductions.Textes = {{"a", "b"}};
  traductions.Echouer = true;
  EXPECT_THROW(traductions.GetPage(1), Exception);
  traductions.Echouer = false;
  // Exactly one line: what the failed build had added is neither kept nor repeated.
  EXPECT_EQ(traductions.GetPage(1), "GTraductions.add(\"a\", \"b\");\r\n");
  EXPECT_EQ(traductions.Constructions, 2);
}

// Moves on by one character after each match, so overlapping matches count too: "aa" is found
// twice in "aaa".
size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
  size_t nombre = 0;
  for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1))
    ++nombre;
  return nombre;
}

TEST(GestionnaireTraductionHttpTest, GroupesCommunsSelonLesScriptsDeLEspace) {
  TTraductionsTexteEssai message;
  message.Scripts = {"FenetreModale_InformationConfirmation", "ObjetMessage"};
  std::string page = message.GetPage(1);
  EXPECT_EQ(Occurrences(page, "principal.fermer"), 1u);
  EXPECT_EQ(Occurrences(page, "liste."), 0u);
  EXPECT_TRUE(page.ends_with(
      "GTraductions.add(\"upload.echecSelection\", \"Le fichier sélectionné n'est pas valide. Il "
      "doit avoir l'extension %s\");\r\n"));

  TTraductionsTexteEssai fenetre;
  fenetre.Scripts = {"FenetreModale_InformationConfirmation"};
  EXPECT_EQ(Occurrences(fenetre.GetPage(1), "principal.oui"), 1u);

  TTraductionsTexteEssai liste;
  liste.Scripts = {"ObjetListe", "ObjetFenetre_LienPdf"};
  page = liste.GetPage(1);
  // Counted with the start of the line, so that "liste." inside a text or a longer key does not
  // add to the sixteen.
  EXPECT_EQ(Occurrences(page, "GTraductions.add(\"liste."), 16u);
  EXPECT_EQ(Occurrences(page, "GenerationPDF.Lien."), 3u);
  EXPECT_EQ(Occurrences(page, "GenerationPDF.Generer"), 0u);
  EXPECT_EQ(page.find("principal.fermer"), std::string::npos);
  // The groups follow a fixed order whatever the scripts: the list first, then the PDF link, then
  // the connection texts.
  EXPECT_LT(page.find("liste.nouveau"), page.find("GenerationPDF.Lien.TitreLienPDF"));
  EXPECT_LT(page.find("GenerationPDF.Lien.CliquerIci"),
            page.find("connexion.ErreurConnexionInterrompue"));
}

TEST(GestionnaireTraductionHttpTest, TextesDesEspacesSelonLesScriptsDeLaDeclaration) {
  TReglagesFichiersInternetEssai reglages;
  TClientWebEssai client;
  client.Fichier("Espace\\ObjetListe.js", "l");
  client.Declaration("Espace\\Declaration\\Fichiers.xml", R"(<fichiers commande="nepasnumeroter">
  <fichier espace="Professeur"><nom CRC="{CRC:Espace\ObjetListe.js}">Espace\ObjetListe.js</nom></fichier>
</fichiers>)");
  client.Declaration("Espace\\Declaration\\main.xml",
                     MainEssai(R"(<declaration>Espace\Declaration\Fichiers.xml</declaration>)"));
  std::unique_ptr<TDeclarationFichiersHttp> declaration = client.Charger();
  TMrvGestionnaireTraductionHttp traductions(declaration.get());
  // The declaration gives ObjetListe.js to the Professeur space, page 1, so the list's texts are
  // there and not in page 2, which still has the texts that need no script.
  EXPECT_NE(traductions.GetPage(1).find("liste.creer"), std::string::npos);
  EXPECT_EQ(traductions.GetPage(2).find("liste.creer"), std::string::npos);
  EXPECT_NE(traductions.GetPage(2).find("connexion.SeConnecter"), std::string::npos);
  EXPECT_NE(traductions.GetPage(13), "");
  EXPECT_EQ(traductions.GetPage(14), "");
}

}  // namespace
}  // namespace calvane

/*
 * Pins down the JSON text that TJSONUtilitaire and its product variant write, and what their
 * getters accept when reading it back. Typed values travel as an object with a kind number in "_T"
 * and the value in "V", so many checks compare whole serialised strings, where member order counts
 * too. The remaining tests cover the debug files on disk, the text form of grades and the bit mask
 * of the password options.
 */
#include <gtest/gtest.h>

#include <boost/json/serialize.hpp>
#include <filesystem>

#include "foundation/formatage/HttpChaine.h"
#include "platform/fichiers/FichierPrive.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/notes/HttpChaineNote.h"

namespace calvane {
namespace {

using J = TJSONUtilitaire;

// The line ends are normalised on reading, not on writing: GetString turns a lone \n into \r\n and
// leaves an existing \r\n alone, while GetStringBrute returns the stored text. The limit argument
// -1 means the default of 1000 characters and 0 means no limit.
TEST(JSONUtilitaire, StringsAreNormalisedAndBounded) {
  boost::json::object objet;
  J::SetString(&objet, "long", std::string(1500, 'x'));
  J::SetString(&objet, "ligne", "a\nb\r\nc");
  std::string texte;
  ASSERT_TRUE(J::GetString(&objet, "long", -1, texte));
  EXPECT_EQ(texte.size(), 1000u);
  ASSERT_TRUE(J::GetString(&objet, "long", 0, texte));
  EXPECT_EQ(texte.size(), 1500u);
  ASSERT_TRUE(J::GetString(&objet, "ligne", -1, texte));
  EXPECT_EQ(texte, "a\r\nb\r\nc");
  ASSERT_TRUE(J::GetStringBrute(&objet, "ligne", texte));
  EXPECT_EQ(texte, "a\nb\r\nc");
  // Characters, not bytes, are counted.
  J::SetString(&objet, "accents", std::string(1200, 'a') + "é");
  // This text has 1001 characters in 1003 bytes, since each é takes two. The cut at 1000
  // characters keeps one whole é; a cut at 1000 bytes would split it.
  J::SetString(&objet, "accents", std::string(999, 'a') + "éé");
  ASSERT_TRUE(J::GetString(&objet, "accents", -1, texte));
  EXPECT_EQ(texte, std::string(999, 'a') + "é");
}

TEST(JSONUtilitaire, TolerantGettersAndOrderedPairs) {
  boost::json::object objet;
  J::SetString(&objet, "a", "1");
  J::SetInteger(&objet, "b", -3);
  // Setting an existing name again replaces its value and moves it to the end, which is why "b"
  // comes first in the text below.
  J::SetString(&objet, "a", "2");
  EXPECT_EQ(J::ToStr(&objet), R"({"b":-3,"a":"2"})");
  uint32_t cardinal = 7;
  // A failed read still writes its output: the 7 becomes 0, so a caller cannot keep a default
  // value in the variable.
  EXPECT_FALSE(J::GetCardinal(&objet, "a", cardinal));
  EXPECT_EQ(cardinal, 0u);
  EXPECT_FALSE(J::GetCardinal(nullptr, "a", cardinal));
  // A null object is tolerated by setters and getters alike: nothing is written, reads return
  // false and ToStr gives an empty text.
  J::SetString(nullptr, "a", "x");
  EXPECT_EQ(J::ToStr(nullptr), "");
  // Parse accepts an object as root and nothing else, so a valid array is refused just like
  // truncated text.
  EXPECT_FALSE(J::Parse("[1,2]"));
  EXPECT_FALSE(J::Parse("{"));
  ASSERT_TRUE(J::Parse(R"({"x":1})"));
  TDateTime date = 1;
  // A zero date adds no member at all, so the reader sees it as absent.
  J::SetDateTime(&objet, "d", false, 0);
  EXPECT_FALSE(objet.contains("d"));
  J::SetDateTime(&objet, "d", true, 45000.5);
  EXPECT_TRUE(J::GetDateTime(&objet, "d", true, date));
  EXPECT_DOUBLE_EQ(date, 45000.5);
  // The negative third argument leaves "P" out; a 0 there is written as "P":0, as the element in
  // TypedSettersWriteTheirKindAndText shows.
  EXPECT_EQ(boost::json::serialize(J::CreerObjet(4, "L", -1)), R"({"G":4,"L":"L"})");
  boost::json::object variable;
  variable["_T"] = 27;
  variable["V"] = "x";
  TypeHttpVariable type;
  EXPECT_FALSE(J::GetTypeVariable(&variable, type));
  std::string texte;
  J::SetHtml(&objet, "h", "<b>");
  // The requested kind must match the stored one: text stored as HTML is not returned to a caller
  // asking for a plain string.
  EXPECT_TRUE(J::GetVariable(&objet, "h", texte, TypeHttpVariable::TypeHttpHtml));
  EXPECT_FALSE(J::GetVariable(&objet, "h", texte, TypeHttpVariable::TypeHttpString));
}

TEST(JSONUtilitaire, ANumberThatNoIntegerHoldsIsNoInteger) {
  // A cardinal is the 64-bit number kept to its low 32 bits.
  struct {
    const char* texte;
    bool trouve;
    int64_t entier;
    uint32_t cardinal;
  } const cas[] = {
      {R"({"n":12})", true, 12, 12},
      {R"({"n":-3.9})", true, -3, 4294967293u},
      {R"({"n":4294967297})", true, 4294967297, 1},
      {R"({"n":9.2e18})", true, 9200000000000000000, 0x9D980000u},
      {R"({"n":-9.2e18})", true, -9200000000000000000, 0x62680000u},
      {R"({"n":9.3e18})", false, 0, 0},
      {R"({"n":-9.3e18})", false, 0, 0},
      // Read as infinities.
      {R"({"n":1e400})", false, 0, 0},
      {R"({"n":-1e400})", false, 0, 0},
      {R"({"n":"12"})", false, 0, 0},
  };
  // Fractions are cut toward zero, so -3.9 gives -3, whose low 32 bits are 4294967296 - 3 =
  // 4294967293. The 64-bit limit lies near 9.223e18, hence 9.2e18 is accepted and 9.3e18 refused.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    const std::optional<boost::json::object> objet = J::Parse(c.texte);
    ASSERT_TRUE(objet);
    // Starting from 77 proves that a refusal resets the output to 0 instead of leaving it
    // untouched.
    int64_t entier = 77;
    EXPECT_EQ(J::GetInteger(&*objet, "n", entier), c.trouve);
    EXPECT_EQ(entier, c.entier);
    uint32_t cardinal = 77;
    EXPECT_EQ(J::GetCardinal(&*objet, "n", cardinal), c.trouve);
    EXPECT_EQ(cardinal, c.cardinal);
  }
}

TEST(JSONUtilitaire, TypedSettersWriteTheirKindAndText) {
  TypeEnsembleCardinal cardinaux;
  ASSERT_TRUE(THttpChaine::StringToEnsembleCardinal("[2..4,7]", cardinaux));
  TypeEnsembleInteger entiers;
  // Consecutive members are written as a range, so -2, -1, 0 and 5 become [-2..0,5].
  entiers.Assign({-2, -1, 0, 5});
  boost::json::object objet;
  J::SetEnsembleCardinal(&objet, "c", cardinaux);
  J::SetEnsembleNombre(&objet, "n", cardinaux);
  J::SetEnsembleNombre(&objet, "i", entiers);
  J::SetColor(&objet, "couleur", 0x00C0C0C0);
  // Red sits in the low byte of the colour, while the text puts it first: 0x000000FF becomes
  // #FF0000. The grey above reads the same in both orders and could not reveal a swap.
  J::SetColor(&objet, "rouge", 0x000000FF);
  J::SetArrondi(&objet, "arrondi", TypeArrondiNote::DixiemePointLePlusProche);
  boost::json::object element = J::CreerObjet(2, "Maths", 0);
  // The returned pointer leads to the object stored under "V", not to its wrapper. The "N" added
  // through it therefore appears inside "V" in the expected text.
  boost::json::object* stocke = J::SetElement(&objet, "e", element);
  ASSERT_NE(stocke, nullptr);
  (*stocke)["N"] = "ajout";
  EXPECT_EQ(
      boost::json::serialize(objet),
      R"({"c":{"_T":11,"V":"[2..4,7]"},"n":{"_T":26,"V":"[2..4,7]"},)"
      R"("i":{"_T":26,"V":"[-2..0,5]"},"couleur":"#C0C0C0","rouge":"#FF0000",)"
      R"("arrondi":{"_T":14,"V":"6"},"e":{"_T":24,"V":{"G":2,"L":"Maths","P":0,"N":"ajout"}}})");
  // The stand-alone variables are the ones the setters add.
  EXPECT_EQ(boost::json::serialize(J::CreerEnsembleCardinal(cardinaux)),
            boost::json::serialize(objet["c"]));
  EXPECT_EQ(boost::json::serialize(J::CreerStringBrute("<a>")), R"({"_T":23,"V":"<a>"})");
  EXPECT_EQ(J::SetElement(nullptr, "e", element), nullptr);
  TDateTime date = 0;
  boost::json::object dates;
  dates["d"] = J::CreerDateTime(false, 46374);
  EXPECT_TRUE(J::GetDateTime(&dates, "d", false, date));
  EXPECT_EQ(date, 46374);
}

TEST(JSONUtilitaire, DebugFilesAreOwnerOnly) {
  std::string dossier = (std::filesystem::temp_directory_path() / "calvane-json-essai").string();
  // The folder is removed first because a failed ASSERT leaves the test before the cleanup at its
  // end. It also means that CreerFichierJSON has to create the folder itself.
  std::filesystem::remove_all(dossier);
  boost::json::object objet;
  objet["a"] = 1;
  ASSERT_TRUE(J::CreerFichierJSON(&objet, dossier, "essai"));
  std::string contenu;
  ASSERT_TRUE(LireFichier(dossier + "/essai.json", contenu));
  EXPECT_EQ(contenu, R"({"a":1})");
  // Mode 0600 gives read and write to the owner and nothing to group or others.
  EXPECT_EQ(ModeFichier(dossier + "/essai.json"), 0600);
  EXPECT_FALSE(J::CreerFichierJSON(nullptr, dossier, "vide"));
  // The default storage variant adds a "Requetes" folder below the one it is given.
  ASSERT_TRUE(J::CreerFichierJSONStockageDefaut(&objet, dossier, "FonctionParametres_racine"));
  ASSERT_TRUE(LireFichier(dossier + "/Requetes/FonctionParametres_racine.json", contenu));
  EXPECT_EQ(contenu, R"({"a":1})");
  std::filesystem::remove_all(dossier);
}

class TCalculSur20 : public TRequetesCPCalculMoyenne {
 public:
  TypeNote BaremeCalcul() const override { return ComposerNote(20, 0); }
};

TEST(HttpChaineNote, GradeTextsWithAComma) {
  TCalculSur20 calcul;
  TRequetesVisuCalculMoyenne visu(calcul);
  // The second argument counts hundredths and is padded to two digits, so (12, 5) reads "12,05". A
  // zero whole part is dropped, which gives ",50" rather than "0,50".
  EXPECT_EQ(THttpChaineNote::TypeLongNoteToString(visu, ComposerLongNote(0, 50)), ",50");
  EXPECT_EQ(THttpChaineNote::TypeLongNoteToString(visu, ComposerLongNote(12, 50)), "12,50");
  EXPECT_EQ(THttpChaineNote::TypeNoteToString(visu, ComposerNote(12, 5)), "12,05");
  EXPECT_EQ(THttpChaineNote::TypeNoteToString(visu, KNoteAbsent), "Abs");
  // Special marks such as an absence or an exemption are grade values too; they must survive the
  // conversion to a long grade and come out as words, not numbers.
  EXPECT_EQ(THttpChaineNote::TypeLongNoteToString(visu, NoteEnLongNote(KNoteDispense)), "Disp");
  TJSONUtilitaireProduit produit(visu);
  EXPECT_EQ(boost::json::serialize(produit.CreerNote(ComposerNote(9, 75))),
            R"({"_T":10,"V":"9,75"})");
  boost::json::array collection;
  // One element is already present, so the expected "V" of 1 is the zero-based position after it.
  // An empty collection could not tell a position from a constant 0.
  collection.push_back("AAAA");
  auto fichier = TJSONUtilitaireProduit::CreerFichierBase64("QkJC", &collection);
  ASSERT_TRUE(fichier);
  EXPECT_EQ(boost::json::serialize(*fichier), R"({"_T":25,"V":1})");
  EXPECT_FALSE(TJSONUtilitaireProduit::CreerFichierBase64("QkJC", nullptr));
}

TEST(HttpChaineNote, PasswordRuleMask) {
  using O = TypeOptionGenerationMotDePasse;
  // Five options exist, on bits 0 to 4. Bits 5 to 7 of 0xFF match none and are dropped, so
  // converting back gives 0x1F.
  TypeOptionsGenerationMotDePasse toutes =
      TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(0xFF);
  EXPECT_EQ(TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(toutes), 0x1Fu);
  EXPECT_EQ(TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal({}), 0u);
  // These two options sit on bits 1 and 4: 0x02 + 0x10 = 0x12.
  EXPECT_EQ(TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(
                {O::OGMDP_AvecAuMoinsUnChiffre, O::OGMDP_AvecControleIdentifiantDifferent}),
            0x12u);
}

}  // namespace
}  // namespace calvane

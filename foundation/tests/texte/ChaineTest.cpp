/*
 * Fixes the behaviour of the general string helpers on small literal cases: splitting and joining,
 * searching, editing, reduction to simpler texts, comparison and encoding detection. Texts are
 * UTF-8; editing and padding work on whole characters, while the search positions are byte
 * positions starting at 1. Several helpers change their first argument in place, so the tests
 * reset one variable between calls.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"

namespace calvane {
namespace {

using Parties = std::vector<std::string>;

TEST(Chaine, SplitsOnASeparatorWithAMaximum) {
  // A maximum of -1 sets no limit, and 0 gives no part at all. Otherwise the last part keeps the
  // rest uncut: with 2, "a;b;" gives "a" and "b;". An empty text still gives one empty part, and
  // an empty separator does not split.
  struct Cas {
    std::string texte, separateur;
    int maximum;
    Parties attendu;
  } cas[] = {
      {"a;b;", ";", -1, {"a", "b", ""}},
      {"a;b;", ";", 2, {"a", "b;"}},
      {"a;b;", ";", 0, {}},
      {"a;b;", ";", 1, {"a;b;"}},
      {"", ";", -1, {""}},
      {"a::b::c", "::", -1, {"a", "b", "c"}},
      {"abc", "", -1, {"abc"}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ChaineDecouper(c.texte, c.separateur, c.maximum), c.attendu)
        << c.texte << " max " << c.maximum;
  // Empty values are joined too, hence the separator at the end.
  EXPECT_EQ(ChaineJoindre(", ", {"a", "b", ""}), "a, b, ");
}

TEST(Chaine, EscapedJoinSplitsBackIntoTheSameValues) {
  const Parties valeurs = {"a;b\\c", "", "é;"};
  // The separator follows every value, the last one included. That keeps an empty list, written as
  // an empty text, distinct from a list holding one empty value.
  const std::string texte = ConcatenerAvecEchappement(valeurs, U';', U'\\');
  EXPECT_EQ(texte, "a\\;b\\\\c;;é\\;;");
  EXPECT_EQ(DecouperAvecEchappement(texte, U';', U'\\'), valeurs);
  EXPECT_EQ(DecouperAvecEchappement("", U';', U'\\'), Parties{});
}

TEST(Chaine, EscapedSplitRefusesTruncatedTexts) {
  // The first text lacks its final separator, the second ends on an escape with nothing after it,
  // and in the third the final separator is escaped and so belongs to the value.
  for (const char* texte : {"a;b", "a;b\\", "a\\;"}) {
    try {
      DecouperAvecEchappement(texte, U';', U'\\');
      ADD_FAILURE() << texte;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Chaîne de caractères tronquée");
    }
  }
}

TEST(Chaine, FindsLastPositionsAndExtractsHeads) {
  EXPECT_EQ(DernierePositionCaractere(U'a', "banana"), 6u);
  EXPECT_EQ(DernierePositionCaractere(U'z', "banana"), 0u);
  // Overlapping matches count: the last "aa" in "aaa" starts at 2.
  EXPECT_EQ(DernierePositionSousChaine("aa", "aaa"), 2u);
  EXPECT_EQ(DernierePositionSousChaine("é", "éaé"), 4u);  // byte position

  std::string s = "cle=valeur=x", tete;
  // Cuts at the first separator, which ends up in neither part; the second "=" stays in the rest.
  ChaineExtraireJusquA(s, U'=', tete);
  EXPECT_EQ(tete, "cle");
  EXPECT_EQ(s, "valeur=x");
  s = "sans", tete = "?";
  // With no separator the whole text becomes the head, replacing its old content, and the source
  // is emptied.
  ChaineExtraireJusquA(s, U'=', tete);
  EXPECT_EQ(tete, "sans");
  EXPECT_EQ(s, "");
  s = "a<->b";
  ChaineExtraireJusquASousChaine(s, "<->", tete);
  EXPECT_EQ(tete, "a");
  EXPECT_EQ(s, "b");
}

TEST(Chaine, EditsCharacters) {
  std::string s = "a,b;c";
  ChaineSupprimerCaracteres(s, ",;");
  EXPECT_EQ(s, "abc");
  s = "é-è";
  ChaineRemplacerCaracteres(s, "éè", "e");
  EXPECT_EQ(s, "e-e");
  s = "mot€";
  // Four stars for four characters, although "mot€" takes six bytes.
  ChaineRemplir(s, U'*');
  EXPECT_EQ(s, "****");
  // The width is counted in characters, so "été" gets two spaces; a text already longer is not
  // cut.
  EXPECT_EQ(ChaineCompleteeADroite("été", 5), "été  ");
  EXPECT_EQ(ChaineCompleteeADroite("abcdef", 3), "abcdef");
  EXPECT_TRUE(ChaineContientCaractere(U'é', "clé"));
  EXPECT_FALSE(ChaineContientCaractere(U'e', "clé"));
  EXPECT_EQ(PremiereLettreMajuscule("élève"), "Élève");
  // Only spaces, tabs and line ends around the text go; those inside stay.
  EXPECT_EQ(SansBlancs(" \t\r\n a b \n"), "a b");
  EXPECT_EQ(SansBlancs(" \t "), "");
  EXPECT_EQ(SansBlancs("\va\f"), "\va\f");
  s.clear();
  // The line break goes before a new line and only when there is text already, so none is left at
  // the end.
  AjouterLigne(s, "a");
  AjouterLigne(s, "b");
  EXPECT_EQ(s, "a\r\nb");
  s.clear();
  AjouterAvecSeparateur(s, "", ", ");
  AjouterAvecSeparateur(s, "x", ", ");
  EXPECT_EQ(s, "x");  // an empty first text leaves s empty, so no separator
}

TEST(Chaine, ReducesTextsForFileNamesAndComparisons) {
  // Accents are dropped, spaces become underscores, the forbidden characters disappear and the dot
  // of the extension stays.
  EXPECT_EQ(ChaineVersNomDeFichier("Bulletin élève: 3e \"A\"?*,~/\\<>|.pdf"),
            "Bulletin_eleve_3e_A.pdf");
  EXPECT_EQ(ChaineVersNomDeFichier("Œuvre"), "uvre");  // no nearest letter: "?" then removed
  // Mode 1 lowers the case and keeps accents, mode 3 also removes them, and mode 2 leaves this
  // text alone.
  EXPECT_EQ(ChaineSelonModeComparaison("ÉLÈVE", 1), "élève");
  EXPECT_EQ(ChaineSelonModeComparaison("ÉLÈVE", 3), "eleve");
  EXPECT_EQ(ChaineSelonModeComparaison("ÉLÈVE", 2), "ÉLÈVE");
  // One character for one in mode 3: a capital I with a dot is one letter.
  EXPECT_EQ(ChaineSelonModeComparaison("İLE", 3), "ile");
  EXPECT_EQ(ChaineSelonModeComparaison("İ", 3).size(), 1u);
  EXPECT_TRUE(ContientCaracteresNonAscii("é"));
  EXPECT_FALSE(ContientCaracteresNonAscii("e~"));
  // The euro sign exists in Windows-1252 and stays; ā does not and becomes its nearest letter.
  EXPECT_EQ(ChaineSelonEncodage("a€ā", TypeEncodage::Windows1252), "a€a");
}

TEST(Chaine, ComparesByLocale) {
  // Despite the name, equality is reported as 0, as a comparison does, and not as true.
  EXPECT_EQ(ChainesEgalesSansCasseNiAccents("Élève", "eleve"), 0);
  EXPECT_NE(ChainesEgalesSansCasseNiAccents("élève", "elevé"), 1);
  // Only case is ignored here, so the accents place "Élève" after "eleve".
  EXPECT_EQ(ComparerChainesSelon("Élève", "eleve", kComparaisonIgnorerCasse), 1);
  EXPECT_EQ(ComparerChainesSelon("abc", "abd", 0), -1);
}

TEST(Chaine, DetectsEncodingOrKeepsTheDefault) {
  TypeEncodage e;
  // The result is the number of leading bytes to skip: 3 for the UTF-8 mark, 0 when there is no
  // mark and the default applies.
  EXPECT_EQ(DetecterEncodage("\xEF\xBB\xBFtexte", e, TypeEncodage::Windows1252), 3u);
  EXPECT_EQ(e, TypeEncodage::UTF8);
  EXPECT_EQ(DetecterEncodage("texte", e, TypeEncodage::Windows1252), 0u);
  EXPECT_EQ(e, TypeEncodage::Windows1252);
}

}  // namespace
}  // namespace calvane

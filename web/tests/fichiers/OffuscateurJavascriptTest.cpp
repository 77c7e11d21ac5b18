/*
 * Runs the JavaScript tokenizer and the script shrinker over tables of short texts and compares
 * exact results. Tokens drains a parser into a list, so a wrong kind, text or number of tokens
 * fails the row. The shrinking table builds one shrinker per row and makes a single OffuscerChaine
 * call with that row's options. Two plain tests then cover what the tables leave out: the trace
 * callback and the line length limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "web/fichiers/OffuscateurJavascript.h"

namespace calvane {
namespace {

using TOO = TypeOptionOffuscation;

// Rows with this set see the four removals act together; a row that isolates one removal lists
// that option alone.
const TypeOptionsOffuscation KToutes = {TOO::TOO_SupprimerCommentaires,
                                        TOO::TOO_SupprimerCaracteresInutile,
                                        TOO::TOO_SupprimerAssert, TOO::TOO_SupprimerZoneDEBUG};

std::vector<std::pair<TypeGenreTokenJs, std::string>> Tokens(const std::string& ATexte) {
  std::vector<std::pair<TypeGenreTokenJs, std::string>> tokens;
  TParseurCodeJs parseur;
  parseur.SetChaine(ATexte);
  // The result of AllerAuDebut guards the first read and that of Avancer the later ones, so a text
  // without tokens gives an empty list.
  for (bool suite = parseur.AllerAuDebut(); suite; suite = parseur.Avancer())
    tokens.emplace_back(parseur.GenreToken(), parseur.Token());
  return tokens;
}

using G = TypeGenreTokenJs;

// Attendus is the complete, ordered list: blanks between two tokens of a line leave no entry, so
// "a / b" expects three tokens.
struct TCasTokens {
  const char* Texte;
  std::vector<std::pair<TypeGenreTokenJs, std::string>> Attendus;
};

class ParseurCodeJsTest : public ::testing::TestWithParam<TCasTokens> {};

TEST_P(ParseurCodeJsTest, CutsTheTextIntoItsTokens) {
  EXPECT_EQ(Tokens(GetParam().Texte), GetParam().Attendus) << GetParam().Texte;
}

// A point belongs to a number only in some rows: "1.5e-3" is one token with its signed exponent,
// while "1..toString" gives "1" and two separate points. A line feed inside a block comment comes
// back as CR LF.
INSTANTIATE_TEST_SUITE_P(
    Cas, ParseurCodeJsTest,
    ::testing::Values(
        // A slash after "=" opens a regular expression; its flags are an identifier.
        TCasTokens{"a = /x+/g;",
                   {{G::IDENT, "a"},
                    {G::SYMBOLE, "="},
                    {G::EXPREG, "/x+/"},
                    {G::IDENT, "g"},
                    {G::SYMBOLE, ";"}}},
        TCasTokens{"f(/a\\/b/)",
                   {{G::IDENT, "f"}, {G::SYMBOLE, "("}, {G::EXPREG, "/a\\/b/"}, {G::SYMBOLE, ")"}}},
        // After an identifier the slash divides.
        TCasTokens{"a / b", {{G::IDENT, "a"}, {G::SYMBOLE, "/"}, {G::IDENT, "b"}}},
        TCasTokens{"a /= 2", {{G::IDENT, "a"}, {G::OPERATEURMUL, "/="}, {G::NOMBRE, "2"}}},
        TCasTokens{"0x1E", {{G::NOMBRE, "0x1E"}}},
        TCasTokens{
            "1..toString",
            {{G::NOMBRE, "1"}, {G::SYMBOLE, "."}, {G::SYMBOLE, "."}, {G::IDENT, "toString"}}},
        TCasTokens{"1.5e-3+2", {{G::NOMBRE, "1.5e-3"}, {G::SYMBOLE, "+"}, {G::NOMBRE, "2"}}},
        TCasTokens{"x!==y>>>1",
                   {{G::IDENT, "x"},
                    {G::OPERATEURMUL, "!=="},
                    {G::IDENT, "y"},
                    {G::OPERATEURMUL, ">>>"},
                    {G::NOMBRE, "1"}}},
        TCasTokens{"élève2=1", {{G::IDENT, "élève2"}, {G::SYMBOLE, "="}, {G::NOMBRE, "1"}}},
        // An escaped quote stays inside; an escaped backslash does not escape the quote.
        TCasTokens{"'l\\'a' \"b\\\\\"c",
                   {{G::CHAINE, "'l\\'a'"}, {G::CHAINE, "\"b\\\\\""}, {G::IDENT, "c"}}},
        TCasTokens{"a // reste\nb",
                   {{G::IDENT, "a"}, {G::COMMENTAIRE, "// reste"}, {G::IDENT, "b"}}},
        TCasTokens{"/* un\ndeux */x", {{G::COMMENTAIRE, "/* un\r\ndeux */"}, {G::IDENT, "x"}}},
        // Trailing blanks and blank lines come back as empty tokens.
        TCasTokens{"a  \n\nb", {{G::IDENT, "a"}, {G::VIDE, ""}, {G::VIDE, ""}, {G::IDENT, "b"}}},
        // An unterminated string runs to the end and is the last token.
        TCasTokens{"x = 'abc", {{G::IDENT, "x"}, {G::SYMBOLE, "="}, {G::CHAINE, "'abc"}}}));

// FeuilleDeStyle goes to the shrinker's constructor, while Options goes with the call, so one text
// can be tried in both modes.
struct TCasOffuscation {
  const char* Texte;
  TypeOptionsOffuscation Options;
  bool FeuilleDeStyle;
  const char* Attendu;
};

class OffuscateurJavascriptTest : public ::testing::TestWithParam<TCasOffuscation> {};

// The third argument, 0, sets no line length limit, so a CR LF in an expected text comes from a
// line break of the input.
TEST_P(OffuscateurJavascriptTest, ShrinksTheScriptWithoutChangingWhatItDoes) {
  const TCasOffuscation& cas = GetParam();
  TOffuscateurJavascript offuscateur(cas.FeuilleDeStyle);
  EXPECT_EQ(offuscateur.OffuscerChaine(cas.Texte, "essai.js", 0, cas.Options), cas.Attendu)
      << cas.Texte;
}

// A removed assert leaves a semicolon even where the source has none after it: "assert(b) c();"
// becomes " ; c();". The call ends at its own closing parenthesis, not at the one of a nested
// f(a). Some blanks survive every option, such as the one in "if(a) b()" and the one after 0x1E.
INSTANTIATE_TEST_SUITE_P(
    Cas, OffuscateurJavascriptTest,
    ::testing::Values(
        TCasOffuscation{"a = /x+/g;", KToutes, false, "a=/x+/g;"},
        TCasOffuscation{"a / b", KToutes, false, "a/b"},
        TCasOffuscation{"a = b", KToutes, false, "a=b"},
        TCasOffuscation{"var n = 0x1E ;", KToutes, false, "var n=0x1E ;"},
        TCasOffuscation{"if (x) {\n  y();\n}", KToutes, false, "if(x){y();}"},
        TCasOffuscation{"if (a) b(); else if (c) d();", KToutes, false,
                        "if(a) b();else if(c) d();"},
        // Without options the text comes back as it was, line breaks as CR LF.
        TCasOffuscation{"a = 1;  // un\n\n  b", {}, false, "a = 1;  // un\r\n\r\n  b"},
        // A kept line comment keeps the line break after it.
        TCasOffuscation{
            "a(); // un\n(b)", {TOO::TOO_SupprimerCaracteresInutile}, false, "a();// un\r\n(b)"},
        TCasOffuscation{"a; /* x */ b", {TOO::TOO_SupprimerCommentaires}, false, "a; b"},
        TCasOffuscation{"assert(f(a), \"x\");\nz();", KToutes, false, ";z();"},
        TCasOffuscation{
            "a();\nassert(b) c();", {TOO::TOO_SupprimerAssert}, false, "a();\r\n ; c();"},
        TCasOffuscation{"x.assert(1);", KToutes, false, "x.assert(1);"},
        TCasOffuscation{"function assert(a) {}", KToutes, false, "function assert(a){}"},
        TCasOffuscation{"a;/*[IF DEBUG]*/trace();/*[ENDIF DEBUG]*/b;",
                        {TOO::TOO_SupprimerZoneDEBUG},
                        false,
                        "a;b;"},
        // Style sheets keep their blanks and their assert-like words.
        TCasOffuscation{"p { color : red } /* c */", KToutes, true, "p { color : red }"},
        TCasOffuscation{"assert(1);", {TOO::TOO_SupprimerAssert}, true, "assert(1);"}));

TEST(OffuscateurJavascriptTrace, AnAssertWithoutItsClosingParenthesisStaysAndIsTraced) {
  std::vector<std::string> trace;
  // The callback holds a reference to trace, which is declared first and so outlives the shrinker.
  TOffuscateurJavascript offuscateur(false,
                                     [&](const std::string& ALigne) { trace.push_back(ALigne); });
  EXPECT_EQ(offuscateur.OffuscerChaine("a;\n  assert(1", "essai.js", 0, {TOO::TOO_SupprimerAssert}),
            "a;\r\n  assert(1");
  // Stops the test here on a wrong count, since the next lines index the vector.
  ASSERT_EQ(trace.size(), 2u);
  // The assert stands on the second line after two blanks: the line is counted from 0 and the
  // column from 1.
  EXPECT_EQ(trace[0], "Erreur assert : essai.js ligne 1 colonne 3");
  // The input has 13 characters; its one line feed becomes CR LF, which makes 14.
  EXPECT_EQ(trace[1], "Offuscation essai.js 13->14");
}

TEST(OffuscateurJavascriptLignes, BreaksALongLineAfterTheLastSemicolon) {
  TOffuscateurJavascript offuscateur(false);
  // With a limit of 7, "aa;bb;" takes six characters and "cc" would bring the line to eight, so
  // the break falls after the second semicolon.
  EXPECT_EQ(offuscateur.OffuscerChaine("aa;bb;cc;dd;", "essai.js", 7, {}), "aa;bb;\r\ncc;dd;");
  // Without a semicolon there is no place to break, and the line stays longer than its limit of 3.
  EXPECT_EQ(offuscateur.OffuscerChaine("aaaaaaaaaa", "essai.js", 3, {}), "aaaaaaaaaa");
}

}  // namespace
}  // namespace calvane

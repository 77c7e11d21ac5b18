/*
 * Checks the replacement of entity names by decimal character references and the reverse, with an
 * XML and an SGML table that know different names. A reference without a name passes through
 * unchanged, whereas an unknown name or a malformed reference throws a conversion error. The last
 * tests cover the exact messages and the number syntax accepted inside a reference.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/EntiteSgml.h"

namespace calvane {
namespace {

TEST(EntiteSgml, XmlEntitiesGoToCodesAndBack) {
  TEntitesXml xml;
  const std::string noms = "a &lt; b &apos;c&apos;";
  const std::string codes = "a &#60; b &#39;c&#39;";
  EXPECT_EQ(xml.RemplacerNomsEntitesParCodes(noms), codes);
  EXPECT_EQ(xml.RemplacerCodesEntitesParNoms(codes), noms);
  // The SGML table has no apostrophe: its reference stays numeric.
  EXPECT_EQ(TEntitesSgml().RemplacerCodesEntitesParNoms(codes), "a &lt; b &#39;c&#39;");
}

TEST(EntiteSgml, ReferencesWithoutNameStayAsTheyAre) {
  TEntitesSgml sgml;
  EXPECT_EQ(sgml.RemplacerCodesEntitesParNoms("5 &#8364;"), "5 &#8364;");
  EXPECT_EQ(sgml.RemplacerNomsEntitesParCodes("5 &#8364;"), "5 &#8364;");
  // Going from names to codes, numeric references are copied as written: hexadecimal is not turned
  // into decimal, and both 0 and 65535 are accepted.
  EXPECT_EQ(sgml.RemplacerNomsEntitesParCodes("&#x3C;&#0;&#65535;"), "&#x3C;&#0;&#65535;");
  // In the other direction the number is read, so hexadecimal 3C is 60 and finds its name; the
  // existing name is left alone.
  EXPECT_EQ(sgml.RemplacerCodesEntitesParNoms("&#x3C;&amp;"), "&lt;&amp;");
}

TEST(EntiteSgml, GivesTheEntityOrTheNumericReferenceOfACharacter) {
  TEntitesSgml sgml;
  // This table has no name for é, so its decimal code is used.
  EXPECT_EQ(sgml.EntiteDuCaractere(U'é'), "&#233;");
  EXPECT_EQ(sgml.EntiteDuCaractere(U'"'), "&quot;");
  EXPECT_EQ(sgml.EntiteDuCaractere(U'\''), "&#39;");
  EXPECT_EQ(TEntitesXml().EntiteDuCaractere(U'\''), "&apos;");
}

TEST(EntiteSgml, SetValReplacesBothDirections) {
  TEntitesSgml table;
  table.SetVal(160, "&nbsp;");
  EXPECT_EQ(table.RemplacerNomsEntitesParCodes("a&nbsp;b"), "a&#160;b");
  // A second name for the same code replaces the first in both directions: the old name becomes
  // unknown, and 160 now gives the new one.
  table.SetVal(160, "&espace;");
  EXPECT_THROW(table.RemplacerNomsEntitesParCodes("&nbsp;"), EConvertError);
  EXPECT_EQ(table.RemplacerCodesEntitesParNoms("&#160;"), "&espace;");
}

struct CasEchec {
  const char* texte;
  bool noms;  // RemplacerNomsEntitesParCodes, else RemplacerCodesEntitesParNoms
  const char* message;
};

TEST(EntiteSgml, ReportsEachFailureWithItsMessage) {
  // Positions start at 1 and count characters: the "&" of "é &#60" is at 3 although é takes two
  // bytes. Codes stop at 65535, so 70000 is invalid. Names are case-sensitive, and whatever lies
  // between "&" and the next ";" is taken as a name, even " b".
  const CasEchec cas[] = {
      {"AT&T", true, "Une entité n'est pas terminée dans la chaîne 'AT&T' à la position 3"},
      {"é &#60", false, "Une entité n'est pas terminée dans la chaîne 'é &#60' à la position 3"},
      {"x&#70000;", true, "L'entité '&#70000;' est invalide, chaîne 'x&#70000;', position 2"},
      {"x&#70000;", false, "L'entité '&#70000;' est invalide, chaîne 'x&#70000;', position 2"},
      {"&#;", true, "L'entité '&#;' est invalide, chaîne '&#;', position 1"},
      {"&#-1;", false, "L'entité '&#-1;' est invalide, chaîne '&#-1;', position 1"},
      {"&nbsp;", true, "L'entité '&nbsp;' est inconnue"},
      {"&LT;", true, "L'entité '&LT;' est inconnue"},
      {"a & b;", true, "L'entité '& b;' est inconnue"},
  };
  TEntitesSgml sgml;
  for (const auto& c : cas) {
    try {
      if (c.noms)
        sgml.RemplacerNomsEntitesParCodes(c.texte);
      else
        sgml.RemplacerCodesEntitesParNoms(c.texte);
      // Reached only when the call did not throw.
      ADD_FAILURE() << c.texte;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

TEST(EntiteSgml, ReadsCodesWithTheIntegerSyntax) {
  // Hexadecimal may start with "x", "$" or "0x"; without a prefix the digits are decimal, so "6a"
  // is refused. A prefix needs digits after it, and a number too large for 32 bits fails instead
  // of wrapping round to a valid code.
  struct Cas {
    const char* chiffres;
    bool valide;
    uint32_t code;
  } cas[] = {{"65", true, 65},         {"x41", true, 65},      {"$41", true, 65},
             {"0x41", true, 65},       {"65535", true, 65535}, {"65536", false, 0},
             {"", false, 0},           {"x", false, 0},        {"6a", false, 0},
             {"99999999999", false, 0}};
  for (const auto& c : cas) {
    uint32_t code = 0;
    EXPECT_EQ(LireCodeEntite(c.chiffres, code), c.valide) << c.chiffres;
    // The code is compared only after a successful read.
    if (c.valide) {
      EXPECT_EQ(code, c.code) << c.chiffres;
    }
  }
}

}  // namespace
}  // namespace calvane

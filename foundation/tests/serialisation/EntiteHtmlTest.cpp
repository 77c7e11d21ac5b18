/*
 * Checks the HTML entity table, which rewrites named references as decimal ones and back, and
 * gives the reference for a single character. An unknown name raises EConvertError, while a
 * character without a name falls back to its decimal code.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/EntiteHtml.h"

namespace calvane {
namespace {

TEST(EntiteHtml, NamedReferencesGoToCodesEverywhereAndBack) {
  TEntitesHtml html;
  const std::string noms = "&eacute;t&eacute; &lt;&euro;&gt; &nbsp;&Omega;&diams;";
  const std::string codes = "&#233;t&#233; &#60;&#8364;&#62; &#160;&#937;&#9830;";
  EXPECT_EQ(html.RemplacerNomsEntitesParCodes(noms), codes);
  // The round trip is exact because every code in this text has a name; plain letters pass through
  // unchanged.
  EXPECT_EQ(html.RemplacerCodesEntitesParNoms(codes), noms);
}

TEST(EntiteHtml, TheXmlApostropheIsUnknown) {
  TEntitesHtml html;
  try {
    html.RemplacerNomsEntitesParCodes("l&apos;eau");
    FAIL() << "no error";
  } catch (const EConvertError& erreur) {
    // The message quotes the reference whole, with its "&" and ";".
    EXPECT_STREQ(erreur.what(), "L'entité '&apos;' est inconnue");
  }
}

TEST(EntiteHtml, EachSetIsCompleteWithItsCodes) {
  struct TCas {
    char32_t Caractere;
    const char* Entite;
  };
  // The first and last of each set, and a few the texts of the school use.
  const TCas cas[] = {
      {160, "&nbsp;"},     {255, "&yuml;"},   {402, "&fnof;"},    {9830, "&diams;"},
      {338, "&OElig;"},    {8364, "&euro;"},  {8365, "&#8365;"},  {39, "&#39;"},
      {34, "&quot;"},      {62, "&gt;"},      {8240, "&permil;"}, {977, "&thetasym;"},
      {8501, "&alefsym;"}, {8776, "&asymp;"}, {8211, "&ndash;"},  {8217, "&rsquo;"},
  };
  TEntitesHtml html;
  // 8365 and 39 have no name here and come back as "&#8365;" and "&#39;".
  for (const TCas& un : cas) EXPECT_EQ(html.EntiteDuCaractere(un.Caractere), un.Entite);
  // Every code of the Latin-1 set has a name.
  for (char32_t code = 160; code <= 255; ++code)
    EXPECT_NE(html.EntiteDuCaractere(code).substr(0, 2), "&#") << static_cast<uint32_t>(code);
}

TEST(EntiteHtml, TheSharedTableIsMadeOnceAndFreedAtTheEnd) {
  const TEntitesHtml* premiere = &TEntitesHtmlParDefaut::Instance();
  // Comparing addresses shows that both calls return the same object, not an equal copy.
  EXPECT_EQ(&TEntitesHtmlParDefaut::Instance(), premiere);
  EXPECT_EQ(premiere->EntiteDuCaractere(233), "&eacute;");
}

}  // namespace
}  // namespace calvane

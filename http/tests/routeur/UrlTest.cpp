/*
 * Checks the URL helpers on literal inputs: normalising a handler's URL, taking a parameter out of
 * a query, joining a base to a path, and percent-encoding both ways. Tests share no state, so a
 * row can be added or moved freely.
 */
#include <gtest/gtest.h>

#include "http/chaines/EchappementUrl.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"

namespace calvane {
namespace {

TEST(TransformerUrlTest, BackslashesLowerCaseAndALeadingSlash) {
  // "@[]`{}~" holds the ASCII neighbours of the letters: lower-casing by a blind OR with 0x20
  // would turn "@" into "`". C3 89 to C3 A9 is the UTF-8 form of É to é.
  const std::pair<const char*, const char*> cas[] = {
      {"", "/"},
      {"/", "/"},
      {"\\", "/"},
      {"Eleve.HTML", "/eleve.html"},
      {"/AppelFonction/3/ABCDEF0123", "/appelfonction/3/abcdef0123"},
      {"\\Dossier\\Page.html", "/dossier/page.html"},
      {"@[]`{}~Z", "/@[]`{}~z"},
      {"/\xC3\x89l\xC3\xA8ve\\A", "/\xC3\xA9l\xC3\xA8ve/a"},
      {"\xC3\x89T\xC3\x89", "/\xC3\xA9t\xC3\xA9"},
  };
  for (const auto& [url, attendue] : cas)
    EXPECT_EQ(TLienUrlTraitementRequeteHttp::TransformerUrl(url), attendue) << url;
}

TEST(ExtraireParametreUrlTest, TakesTheParameterOutOfTheUrl) {
  struct {
    const char* Nom;
    const char* Url;
    bool Decoder;
    const char* Valeur;
    const char* Reste;
  } cas[] = {
      {"x", "/p?x=1&y=2", true, "1", "/p?y=2"},
      {"y", "/p?x=1&y=2", true, "2", "/p?x=1"},
      {"z", "/p?x=1", true, "", "/p?x=1"},
      {"b", "/p?a=1&b=x+y&c=3", true, "x y", "/p?a=1&c=3"},
      {"b", "/p?b=x%2By", false, "x%2By", "/p"},
      {"b", "/p?b=x%2By", true, "x+y", "/p"},
  };
  for (const auto& c : cas) {
    // The URL is both input and output, hence a fresh copy for each row.
    std::string url = c.Url, valeur;
    ExtraireParametreUrl(c.Nom, url, c.Decoder, valeur);
    EXPECT_EQ(valeur, c.Valeur) << c.Url << " " << c.Nom;
    EXPECT_EQ(url, c.Reste) << c.Url << " " << c.Nom;
  }
}

TEST(ConcatenerUrlTest, BaseParametersReplaceThoseOfThePath) {
  std::string url;
  // b is in both, so the path's b=9 gives way to the base's b=2, and what is left of the path's
  // query comes first.
  EXPECT_TRUE(ConcatenerUrl("/app/?a=1&b=2", "/page?b=9&c=3", url));
  EXPECT_EQ(url, "/app/page?c=3&a=1&b=2");
  EXPECT_TRUE(ConcatenerUrl("/app/", "/page", url));
  EXPECT_EQ(url, "/app/page");
  EXPECT_TRUE(ConcatenerUrl("https://h/cas?service=1", "/x", url));
  EXPECT_EQ(url, "https://h/cas/x?service=1");
  // A path without its leading slash is refused, and the output is emptied instead of keeping the
  // previous result.
  EXPECT_FALSE(ConcatenerUrl("/app/", "page", url));
  EXPECT_EQ(url, "");
}

TEST(EchappementUrlTest, EscapesAndUnescapesAsTheShellDoes) {
  // Encoding stops at "?": the space after it stays.
  EXPECT_EQ(EncoderUrl("/a b/é%?x y"), "/a%20b/%C3%A9%25?x y");
  // "%zz" is not hexadecimal and "%4" is cut short, so both stay as written.
  EXPECT_EQ(DecoderUrl("/log%2Ehtml%zz%4"), "/log.html%zz%4");
  EXPECT_EQ(DecoderParametreUrl("x+y%2B"), "x y+");
  EXPECT_EQ(DecoderUrl(EncoderUrl("été <b>")), "été <b>");
  EXPECT_EQ(RetirerParametresUrl("/p?x=1"), "/p");
  EXPECT_EQ(RetirerParametresUrl("/p"), "/p");
}

// A parameter value must come back whole, whatever it holds: only the unreserved characters
// stay, spaces become "+", every other byte %XX upper-case.
TEST(EchappementUrlTest, ParameterValueKeepsOnlyUnreservedCharacters) {
  struct Cas {
    const char* Nom;
    const char* Valeur;
    const char* Attendu;
  };
  for (const Cas& c : {
           Cas{"Unreserved", "AZaz09-._~", "AZaz09-._~"},
           Cas{"Space", "a b", "a+b"},
           Cas{"Plus", "a+b", "a%2Bb"},
           Cas{"Separators", "a b/c?d&e", "a+b%2Fc%3Fd%26e"},
           Cas{"AddressWithItsOwnQuery", "https://h.ex/app?x=1&y=2#f",
               "https%3A%2F%2Fh.ex%2Fapp%3Fx%3D1%26y%3D2%23f"},
           Cas{"Reserved", ":@!$'()*,;", "%3A%40%21%24%27%28%29%2A%2C%3B"},
           Cas{"Percent", "100%", "100%25"},
           Cas{"NonAsciiAndControls", "\xC3\xA9\t\x7F", "%C3%A9%09%7F"},
           Cas{"Empty", "", ""},
       }) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(EncoderParametreUrl(c.Valeur), c.Attendu);
    // Were "+" left unescaped, "a+b" would come back as "a b".
    EXPECT_EQ(DecoderParametreUrl(EncoderParametreUrl(c.Valeur)), c.Valeur);
  }
}

}  // namespace
}  // namespace calvane

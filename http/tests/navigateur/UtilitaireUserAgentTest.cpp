/*
 * Checks how a User-Agent header is turned into browser, version, system, engine and device, then
 * how these become text for display. The first part is one parameterised test run over a table of
 * headers, each with its expected fields. The second part feeds parsed or hand-made agents to the
 * text methods.
 */
#include <gtest/gtest.h>

#include "http/navigateur/UtilitaireUserAgent.h"

namespace calvane {
namespace {

using N = TypeGenreNomNavigateur;
using S = TypeGenreNomSysteme;

struct CasAgent {
  // Used as the suffix of the test's name, so it must be unique in the table and made of letters,
  // digits and underscores.
  const char* Nom;
  const char* Entete;
  // Several names may appear in one header, and the more specific one must win: a Chrome header
  // also contains "Safari" and "Mozilla".
  N Navigateur;
  // Which number counts depends on the browser. Safari takes 7 from "Version/7.0", not 9537.53
  // from "Safari/", whereas Opera takes 9.8 from "Opera/9.80" and not 12.16 from "Version/".
  // Explorer with "Trident/5.0" is 9 even when it announces MSIE 7.0.
  double Version;
  // An Android header also says Linux, and Android must win. An iPad counts as Mac.
  S Systeme;
  const char* VersionSysteme;
  // Set when Explorer announces an older version than its engine shows. The bare word "compatible"
  // is not enough: the Konqueror header has it and expects false.
  bool Compatible;
  TypeGenreNomMoteur Moteur;
  TypeGenreNomAppareil Appareil;
};

class UserAgentTest : public ::testing::TestWithParam<CasAgent> {};

TEST_P(UserAgentTest, Analyse) {
  const CasAgent& c = GetParam();
  TypeUserAgent agent = TUtilitaireUserAgent::GetUserAgent(c.Entete);
  EXPECT_EQ(agent.NomNavigateur, c.Navigateur);
  // Versions such as 9.8 have no exact binary form, so the comparison allows for rounding.
  EXPECT_DOUBLE_EQ(agent.VersionNavigateur, c.Version);
  EXPECT_EQ(agent.NomSysteme, c.Systeme);
  EXPECT_EQ(agent.VersionSysteme, c.VersionSysteme);
  EXPECT_EQ(agent.ModeCompatible, c.Compatible);
  EXPECT_EQ(agent.NomMoteur, c.Moteur);
  EXPECT_EQ(agent.NomAppareil, c.Appareil);
  EXPECT_EQ(agent.UserAgentString, c.Entete);
  // The engine's version stays at 0 in every case, even when the header gives one, as in
  // "AppleWebKit/537.36".
  EXPECT_EQ(agent.VersionMoteur, 0);
}

// Short names keep the rows of the table readable.
constexpr auto W = TypeGenreNomMoteur::WebKit;
constexpr auto MI = TypeGenreNomMoteur::MoteurInconnu;
constexpr auto AI = TypeGenreNomAppareil::AppareilInconnu;

// To cover another header, add a row here; the final lambda names each test after the row's Nom.
INSTANTIATE_TEST_SUITE_P(
    Entetes, UserAgentTest,
    ::testing::Values(
        CasAgent{"Vide", "", N::NavigateurInconnu, 0, S::SystemeInconnu, "", false, MI, AI},
        CasAgent{"Explorer11", "Mozilla/5.0 (Windows NT 6.1; Trident/7.0; rv:11.0) like Gecko",
                 N::Explorer, 11, S::Windows, "Seven", false, MI, AI},
        CasAgent{"Explorer9Compatible",
                 "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.1; Trident/5.0)", N::Explorer, 9,
                 S::Windows, "Seven", true, MI, AI},
        CasAgent{"Chrome41",
                 "Mozilla/5.0 (Windows NT 6.1) AppleWebKit/537.36 (KHTML, like Gecko) "
                 "Chrome/41.0.2228.0 Safari/537.36",
                 N::Chrome, 41, S::Windows, "Seven", false, W, AI},
        CasAgent{"SafariIPad",
                 "Mozilla/5.0 (iPad; CPU OS 7_0 like Mac OS X) AppleWebKit/537.51.1 (KHTML, like "
                 "Gecko) Version/7.0 Mobile/11A465 Safari/9537.53",
                 N::Safari, 7, S::Mac, "", false, W, TypeGenreNomAppareil::IPad},
        CasAgent{"ChromeAndroid",
                 "Mozilla/5.0 (Linux; Android 4.4.2; Nexus 5 Build/KOT49H) AppleWebKit/537.36 "
                 "(KHTML, like Gecko) Chrome/34.0.1847.114 Mobile Safari/537.36",
                 N::Chrome, 34, S::Android, "", false, W, AI},
        CasAgent{"Firefox20",
                 "Mozilla/5.0 (Windows NT 6.2; Win64; x64; rv:20.0) Gecko/20100101 Firefox/20.0",
                 N::Firefox, 20, S::Windows, "", false, MI, AI},
        CasAgent{"Windows98Anywhere",
                 "Mozilla/5.0 (Windows NT 10.0; rv:98.0) Gecko/20100101 Firefox/98.0", N::Firefox,
                 98, S::Windows, "98", false, MI, AI},
        CasAgent{"Konqueror", "Mozilla/5.0 (compatible; Konqueror/3.5; Linux) KHTML/3.5.10",
                 N::NavigateurInconnu, 3.5, S::Linux, "", false, MI, AI},
        CasAgent{"MozillaDatee",
                 "Mozilla/5.0 (Windows; U; Windows NT 5.1; en-US; rv:1.7.3) Gecko/20040913",
                 N::Mozilla, 1.7, S::Windows, "XP", false, MI, AI},
        CasAgent{"Opera", "Opera/9.80 (X11; Linux x86_64) Presto/2.12.388 Version/12.16", N::Opera,
                 9.8, S::Linux, "", false, MI, AI}),
    [](const ::testing::TestParamInfo<CasAgent>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(UserAgentTexte, BrowserAndSystemTexts) {
  TypeUserAgent vide = TUtilitaireUserAgent::GetUserAgent("");
  EXPECT_EQ(TUtilitaireUserAgent::GetNavigateur(vide), "");
  // The trailing space remains because the system's name is followed by a space and then by its
  // version, which is empty here.
  EXPECT_EQ(TUtilitaireUserAgent::GetSysteme(vide), "Inconnu ");
  TypeUserAgent compatible = TUtilitaireUserAgent::GetUserAgent(
      "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.1; Trident/5.0)");
  EXPECT_EQ(TUtilitaireUserAgent::GetNavigateur(compatible),
            "Internet Explorer 9 (mode compatible)");
  EXPECT_EQ(TUtilitaireUserAgent::GetSysteme(compatible), "Windows Seven");
  TypeUserAgent konqueror = TUtilitaireUserAgent::GetUserAgent("Konqueror/3.5");
  // Set by hand to show that the suffix is added even when the browser has no name to display. The
  // version, 3.5, is then left out too.
  konqueror.ModeCompatible = true;
  EXPECT_EQ(TUtilitaireUserAgent::GetNavigateur(konqueror), " (mode compatible)");
  // Built without a header, so the text depends on just the two fields set below.
  TypeUserAgent opera;
  opera.NomNavigateur = N::Opera;
  opera.VersionNavigateur = 9.8;
  EXPECT_EQ(TUtilitaireUserAgent::GetNavigateur(opera), "Opera 9.8");
  EXPECT_EQ(TUtilitaireUserAgent::GetNomSysteme(S::Mac), "Macintosh");
}

}  // namespace
}  // namespace calvane

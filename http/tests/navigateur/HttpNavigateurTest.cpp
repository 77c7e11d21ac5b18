/*
 * Checks which browsers are accepted for the desktop and mobile sites, the HTML that tells a
 * visitor so, and the hexadecimal text of an RSA public key. Agents are built by hand, so no
 * header is parsed here. The page tests share a set of page data that each test may alter before
 * composing, then search the page for fragments instead of comparing it whole.
 */
#include <gtest/gtest.h>

#include "http/navigateur/HttpNavigateur.h"
#include "http/navigateur/RSAPubliqueHttp.h"

namespace calvane {
namespace {

using N = TypeGenreNomNavigateur;
using S = TypeGenreNomSysteme;

// Engine and device keep their default values; a test that needs them sets them on the result.
TypeUserAgent Agent(N ANavigateur, double AVersion, S ASysteme) {
  TypeUserAgent agent;
  agent.NomNavigateur = ANavigateur;
  agent.VersionNavigateur = AVersion;
  agent.NomSysteme = ASysteme;
  return agent;
}

TEST(HttpNavigateur, MinimumVersionsAndCompatibility) {
  struct Cas {
    N Navigateur;
    double Version;
    S Systeme;
    bool Bureau, Mobile;
  };
  // Cases sit on or near the minimum versions, which depend on browser, system and site. Explorer
  // 7 on Windows fits the mobile site while the desktop one wants 8. Chrome needs 18 on Android
  // although 5 is enough on a Mac. A high version doesn't help an unknown browser, nor a system
  // without accepted browsers, such as Unix.
  const Cas cas[] = {
      {N::Explorer, 7, S::Windows, false, true},
      {N::Explorer, 8, S::Windows, true, true},
      {N::Opera, 10, S::Windows, false, true},
      {N::Opera, 9.5, S::Mac, false, false},
      {N::Chrome, 17, S::Android, false, false},
      {N::Chrome, 18, S::Android, true, true},
      {N::Safari, 3.2, S::Mac, true, true},
      {N::Safari, 3.1, S::Android, true, true},
      {N::Firefox, 20, S::Unix, false, false},
      {N::Iceweasel, 3, S::Linux, true, true},
      {N::Camino, 2, S::Windows, false, false},
      {N::NavigateurInconnu, 99, S::Windows, false, false},
  };
  for (const Cas& c : cas) {
    TypeUserAgent agent = Agent(c.Navigateur, c.Version, c.Systeme);
    // The second argument chooses the site: false for the desktop one, true for the mobile one.
    EXPECT_EQ(THttpNavigateur::EstCompatible(agent, false), c.Bureau)
        << static_cast<int>(c.Navigateur) << " " << c.Version;
    EXPECT_EQ(THttpNavigateur::EstCompatible(agent, true), c.Mobile)
        << static_cast<int>(c.Navigateur) << " " << c.Version;
  }
  // Version 0 is below every minimum, so it is the iPhone device that gets this agent accepted.
  // Once the device is unknown, the same agent is refused.
  TypeUserAgent iphone = Agent(N::Safari, 0, S::Mac);
  iphone.NomMoteur = TypeGenreNomMoteur::WebKit;
  iphone.NomAppareil = TypeGenreNomAppareil::IPhone;
  EXPECT_TRUE(THttpNavigateur::EstCompatible(iphone, false));
  iphone.NomAppareil = TypeGenreNomAppareil::AppareilInconnu;
  EXPECT_FALSE(THttpNavigateur::EstCompatible(iphone, false));
}

TEST(HttpNavigateur, ListOfBrowsersOfASystem) {
  EXPECT_EQ(THttpNavigateur::ComposeLigneNavigateurCompatible(false, S::Mac, "T"),
            "<TABLE width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\r\n"
            " <TR><TD class=\"Texte12 Gras\">T</TD></TR>\r\n"
            " <TR><TD class=\"Texte12\">\r\n"
            "&nbsp;-&nbsp;Safari version 3.2 et suivantes<BR>\r\n"
            "&nbsp;-&nbsp;Chrome version 5 et suivantes<BR>\r\n"
            " </TD></TR>\r\n</TABLE>\r\n");
  // A system without accepted browsers gives no text at all, not an empty table.
  EXPECT_EQ(THttpNavigateur::ComposeLigneNavigateurCompatible(false, S::Unix, ""), "");
  std::string claire, foncee;
  THttpNavigateur::CouleursTheme(25, claire, foncee);
  // The light and dark colours are joined so that one comparison covers both.
  EXPECT_EQ(claire + foncee, "#F5F5F5#737373");
  THttpNavigateur::CouleursTheme(21, claire, foncee);
  EXPECT_EQ(claire + foncee, "#E6F2FF#2073D3");
}

class PageNavigateursTest : public ::testing::Test {
 protected:
  // Built anew for each test, so changes made in one test don't reach the next. The school name
  // holds '<' and '>' to show that it is escaped in the page.
  TypeDonneesPageNavigateurs FDonnees = [] {
    TypeDonneesPageNavigateurs d;
    d.Theme = 3;
    d.EspacePublie = true;
    d.NomEspace = "Espace Professeurs";
    d.NomEtablissement = "Lycée <Test>";
    d.UrlPage = "professeur.html";
    d.TitreProduit = "CALVANE, Logiciel de gestion de vie scolaire.";
    return d;
  }();
};

TEST_F(PageNavigateursTest, IncompatibleSystemWithoutList) {
  std::string page = THttpNavigateur::ComposeNavigateursCompatibles(
      FDonnees, Agent(N::Firefox, 20, S::Unix), false, "", "/professeur.html");
  EXPECT_NE(page.find("Votre navigateur est incompatible avec ce site.<br>Accéder tout de même à&nbsp;"), std::string::npos);
  EXPECT_NE(page.find(".Texte20, .Texte13, .Texte12 {color: #994136}"), std::string::npos);
  EXPECT_NE(page.find("Lycée &lt;Test&gt;"), std::string::npos);
  // The link that lets the visitor go on is the page's address with FD=1 added.
  EXPECT_NE(page.find("<a  href=\"professeur.html?FD=1\">l'Espace Professeurs</a>"),
            std::string::npos);
}

// The visitor's query is carried over after FD=1, its leading '?' becoming an escaped '&'. The
// quote and angle brackets in it must be escaped too, otherwise they would close the href
// attribute and open a script element.
TEST_F(PageNavigateursTest, GoOnLinkKeepsTheQueryInsideItsAttribute) {
  std::string page = THttpNavigateur::ComposeNavigateursCompatibles(
      FDonnees, Agent(N::Explorer, 7, S::Windows), false, "?a=1\"><script>x</script>",
      "/professeur.html");
  EXPECT_EQ(page.find("<script>x"), std::string::npos);
  EXPECT_NE(page.find("href=\"professeur.html?FD=1&amp;a=1&quot;&gt;&lt;script&gt;"),
            std::string::npos);
  EXPECT_NE(page.find("Explorer version 8 et suivantes"), std::string::npos);

  // Explorer 7 was offered the link to go on in spite of being refused; version 6 is refused
  // without that link.
  TypeUserAgent explorer6 = Agent(N::Explorer, 6, S::Windows);
  page = THttpNavigateur::ComposeNavigateursCompatibles(FDonnees, explorer6, false, "",
                                                        "/professeur.html");
  EXPECT_EQ(page.find("Accéder tout de même"), std::string::npos);
}

TEST_F(PageNavigateursTest, MobileSiteOfferedToABrowserThatFitsIt) {
  FDonnees.EspaceMobilePublie = true;
  // Explorer 7 is below the desktop minimum of 8 but meets the mobile minimum of 7, so the page
  // proposes the mobile address, made by putting "mobile." before the page name.
  std::string page = THttpNavigateur::ComposeNavigateursCompatibles(
      FDonnees, Agent(N::Explorer, 7, S::Windows), false, "", "/professeur.html");
  EXPECT_NE(page.find("Votre navigateur est compatible avec <a target=\"_blank\" "
                      "href=\"/mobile.professeur.html\">le site mobile</a>.<br>"),
            std::string::npos);
  // With the common space and the third argument both set, the text is black, the link names the
  // home page instead of a space, and its address comes from the requested path, not from UrlPage.
  FDonnees.EspaceCommun = true;
  page = THttpNavigateur::ComposeNavigateursCompatibles(FDonnees, Agent(N::Opera, 9, S::Windows),
                                                        true, "", "/connexionent");
  EXPECT_NE(page.find("{color: black}"), std::string::npos);
  EXPECT_NE(page.find(">la page d'accueil</a>"), std::string::npos);
  EXPECT_NE(page.find("href=\"connexionent?FD=1\""), std::string::npos);
  EXPECT_NE(page.find("'0,*,0'"), std::string::npos);
}

// The arrays hold the least significant byte first and the text is written the other way round:
// byte 127, 0xAB, comes first and byte 0 last. All 128 bytes are written, leading zeros included,
// so each text has 256 digits.
TEST(RSAPubliqueHttp, BigEndianHexadecimal) {
  TRSAPubliqueHttp::TypeNombre1024 modulo{}, exposant{};
  modulo[0] = 0x01;
  modulo[127] = 0xAB;
  // Bytes 0 and 2 make 1 + 65536 = 65537, hence the ending "010001".
  exposant[0] = 0x01;
  exposant[2] = 0x01;
  TRSAPubliqueHttp::Initialiser(modulo, exposant);
  EXPECT_EQ(TRSAPubliqueHttp::ModuloHexa(), "AB" + std::string(252, '0') + "01");
  EXPECT_EQ(TRSAPubliqueHttp::ExposantHexa(), std::string(250, '0') + "010001");
}

}  // namespace
}  // namespace calvane

/*
 * Checks the text of the console's start page, the quoting of the profile written into it, and the
 * colour pair chosen for a redirection page. Everything is called directly, without a server: the
 * page is composed from a test pages component, and one test goes through ComposerReponse with a
 * test exchange to cover the request parameter.
 */
#include <gtest/gtest.h>

#include "foundation/objet/OptionsLibrairies.h"
#include "http/console/TraitementRequeteAdministrationADistance.h"
#include "http/console/TraitementRequeteHebergementRedirection.h"
#include "http/tests/EchangeEssai.h"
#include "http/tests/espaces/EspacesEssai.h"

namespace calvane {
namespace {

class TraitementRequeteAdministrationADistance : public ::testing::Test {
 protected:
  // Has to stay declared before FTraitement, whose initialiser uses it.
  TRef<TPublicationEspacesEssai> FPages = Creer<TPublicationEspacesEssai>();
  TTraitementRequeteAdministrationADistance FTraitement{"Console d'Administration", FPages, 0};
};

// Compares the whole page, so a changed space, line end or attribute order fails here. The other
// tests look only for the fragment they are about.
TEST_F(TraitementRequeteAdministrationADistance, ThePageStartsTheConsoleWithTheProfile) {
  EXPECT_EQ(FTraitement.ComposerPage("Direction", false),
            "<!DOCTYPE>\r\n"
            "<html lang=\"fr\" xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
            " <head>\r\n"
            " <title>Console d'Administration</title>\r\n"
            "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />\r\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n"
            "<css 0/>\r\n"
            "<traductions 0/>\r\n"
            " </head>\r\n"
            " <body scroll=\"no\" style=\"overflow:hidden\" "
            "onload=\"new Main().start({profilConnexion:'Direction'});\">\r\n"
            "   <div id=\"bloquer\" class=\"BloquerInterface NePasImprimer\" "
            "style=\"display:none;\"><table class=\"Table\" border=\"0\" cellspacing=\"0\" "
            "cellpadding=\"0\"><tr><td></td></tr></table></div>\r\n"
            "   <div id=\"div\" style=\"height : 100%;\"></div>\r\n"
            " </body>\r\n"
            "</html>\r\n");
}

// An empty profile is left out of the start options altogether. Debug then gives
// {modeOptimise:false}, and without debug the braces stay empty.
TEST_F(TraitementRequeteAdministrationADistance, InDebugTheModeAndTheCommentAreAdded) {
  const std::string page = FTraitement.ComposerPage("", true);
  EXPECT_NE(page.find("<traductions 0/>\r\n"
                      "<!-- Commentaires debug : detail des parametres : \r\n"
                      "modeOptimise : OptionsLib.debug\r\n"
                      "--!>\r\n"
                      " </head>\r\n"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("onload=\"new Main().start({modeOptimise:false});\""), std::string::npos);
  EXPECT_NE(FTraitement.ComposerPage("", false).find("onload=\"new Main().start({});\""),
            std::string::npos);
}

// %27 is decoded to an apostrophe first and escaped for the script afterwards, so l%27adjoint
// reaches the page as 'l\'adjoint'.
TEST_F(TraitementRequeteAdministrationADistance, TheProfileComesFromTheRequestParameter) {
  TRequeteEssai requete;
  requete.Cible = "/index.html?profil=l%27adjoint";
  TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
  FTraitement.ComposerReponse(*echange);
  EXPECT_NE(echange->GetTexteReponse().find("start({profilConnexion:'l\\'adjoint'});"),
            std::string::npos)
      << echange->GetTexteReponse();
}

struct CasProfil {
  const char* Profil;
  const char* Attendu;
};

class ProfilPourPage : public ::testing::TestWithParam<CasProfil> {};

// The profile sits in a script string inside a double-quoted HTML attribute, so two escapings
// apply: backslashes and apostrophes for the script, then quotes, angle brackets and ampersands as
// entities. The browser undoes them in the opposite order.
TEST_P(ProfilPourPage, StaysOneScriptStringInsideTheAttribute) {
  EXPECT_EQ(TTraitementRequeteAdministrationADistance::ProfilPourPage(GetParam().Profil),
            GetParam().Attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ProfilPourPage,
    ::testing::Values(CasProfil{"Direction", "'Direction'"},
                      CasProfil{"l'adjoint", "'l\\'adjoint'"},
                      CasProfil{"a\"<b>&c", "'a&quot;&lt;b&gt;&amp;c'"},
                      // A final backslash would otherwise escape the closing quote.
                      CasProfil{"x\\", "'x\\\\'"},
                      CasProfil{"\\');alert(1);//", "'\\\\\\');alert(1);//'"}));

struct CasCouleurs {
  int32_t Genre;
  bool AvecBase;
  const char* Claire;
  const char* Foncee;
};

class CouleursEspaceRedirection : public ::testing::TestWithParam<CasCouleurs> {};

// Themes of the test base: the pupils' space 5, the teachers' 99, any other 2.
TEST_P(CouleursEspaceRedirection, TakeTheThemeOfTheSpaceOrOfItsDesktopSpace) {
  const CasCouleurs& cas = GetParam();
  // Left empty when AvecBase is false, which stands for having no base to ask; the neutral pair is
  // then expected even for genre 3.
  std::function<int32_t(int32_t)> themes;
  if (cas.AvecBase) themes = [](int32_t AGenre) { return AGenre == 3 ? 5 : AGenre == 1 ? 99 : 2; };
  // The namespace is needed because the fixture has the same name as the function and hides it
  // inside the test body.
  const std::array<std::string, 2> couleurs = calvane::CouleursEspaceRedirection(cas.Genre, themes);
  EXPECT_EQ(couleurs[0], cas.Claire);
  EXPECT_EQ(couleurs[1], cas.Foncee);
}

// Genre 6 gets the pair of theme 5 although the lambda answers 2 for it, so genre 3 was asked in
// its place. Genre 8 would likewise get theme 2 if asked directly; it gets the neutral pair, as
// for a theme such as 99 that has no colours.
INSTANTIATE_TEST_SUITE_P(Cas, CouleursEspaceRedirection,
                         ::testing::Values(CasCouleurs{3, true, "#FFF9F2", "#BF6913"},
                                           CasCouleurs{6, true, "#FFF9F2", "#BF6913"},
                                           CasCouleurs{2, true, "#F1F0FF", "#6D6B82"},
                                           CasCouleurs{7, true, "#F1F0FF", "#6D6B82"},
                                           CasCouleurs{8, true, "#F5F5F5", "#737373"},
                                           CasCouleurs{3, false, "#F5F5F5", "#737373"}));

}  // namespace
}  // namespace calvane

/*
 * Sends made-up requests to the handlers of the spaces' pages and checks the reply, the sessions
 * opened and the parameters handed to the published page. The handlers work on the test doubles
 * held by FEnregistrement, so a test sets options, published spaces, themes or a token there,
 * passes a request, then reads the results from the same objects. Passing a request means
 * verifying it first and composing the reply only if it was accepted.
 */
#include <gtest/gtest.h>

#include "http/espaces/I_GestionPublicationServeurHttpEspaces.h"
#include "http/espaces/TraitementRequeteConnexionEnt.h"
#include "http/espaces/TraitementRequeteEspace.h"
#include "http/espaces/Type_GenreEspace.h"
#include "http/tests/EchangeEssai.h"
#include "http/tests/espaces/EspacesEssai.h"

namespace calvane {
namespace {

// Answers that the server is published, whatever the test does; the fixture registers it as the
// extension for this interface.
class TPublieEssai : public TObjetInterfacable,
                     public virtual IGestionPublicationServeurHttpEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionPublicationServeurHttpEspaces)

 public:
  bool GetEstPublie() override { return true; }
};

class PagesEspacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dictionary of extensions is shared by the whole process, so TearDown removes this entry
    // to keep it from reaching other tests.
    TSingletonDictionnaireExtensions::Ajouter<IGestionPublicationServeurHttpEspaces>(
        TRef<IGestionPublicationServeurHttpEspaces>(Creer<TPublieEssai>()));
    // The starting set for the tests; several replace it entirely, and those that don't rely on
    // these three spaces being the published ones.
    FEnregistrement.Publication->Publies = {Espace_Professeur, Espace_Parent, Mobile_Commun};
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(
        IGestionPublicationServeurHttpEspaces::IID);
  }
  TRef<TEchangeConnexionHttp> Passer(TTraitementRequeteHttp& ATraitement, TRequeteEssai ARequete) {
    TRef<TEchangeConnexionHttp> echange = EchangeEssai(ARequete);
    // A request refused by Verifier is not composed, yet its exchange is returned all the same, so
    // a test can read the status or text either way.
    if (ATraitement.Verifier(*echange)) ATraitement.ComposerReponse(*echange);
    return echange;
  }
  // The handler shares the doubles of FEnregistrement, which lets a test change the published
  // spaces or the analysis after building it and see the effect at the next request.
  TTraitementRequeteEspace Professeur() {
    return TTraitementRequeteEspace(Espace_Professeur, 0, FEnregistrement.Analyse,
                                    FEnregistrement.Publication, "PublierProfesseur");
  }
  TEnregistrementEspacesEssai FEnregistrement;
};

const char* const KVieuxNavigateur = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)";

// With both options on, sCrA and sCoA are expected over HTTPS and absent over plain HTTP, where
// the cipher applies. The handler is reused for both passes, so nothing from the HTTPS page may
// linger in the second.
TEST_F(PagesEspacesTest, HttpsSendsNeitherCipherNorCompressionWhateverTheOptions) {
  FEnregistrement.Options->Options = {"ActiverChiffrementAES", "ActiverCompressionPourAES"};
  auto professeur = Professeur();
  struct Cas {
    bool Https;
    bool SansChiffrement;
  };
  for (Cas c : {Cas{true, true}, Cas{false, false}}) {
    TRequeteEssai requete;
    requete.Cible = "/professeur.html";
    requete.Https = c.Https;
    auto echange = Passer(professeur, requete);
    auto& p = FEnregistrement.Publication->Parametres;
    EXPECT_EQ(p.count("sCrA") == 1, c.SansChiffrement) << c.Https;
    EXPECT_EQ(p.count("sCoA") == 1, c.SansChiffrement) << c.Https;
    // Reading with [] would insert a missing key, so presence is tested with count() first and the
    // value is read only where the key is expected.
    if (c.SansChiffrement) {
      EXPECT_EQ(p["sCrA"], "1");
    }
    EXPECT_EQ(p["a"], "1");
    // The sessions are ordered by their key, so the last one is the greatest, here the session
    // opened by this request.
    EXPECT_EQ(p["h"], std::to_string(FEnregistrement.Analyse->Sessions.rbegin()->first));
    EXPECT_EQ(p.count("b"), 0u);
  }
  // Without the cipher option both are sent over HTTP too.
  FEnregistrement.Options->Options = {};
  TRequeteEssai requete;
  requete.Cible = "/professeur.html";
  Passer(professeur, requete);
  EXPECT_EQ(FEnregistrement.Publication->Parametres["sCrA"], "1");
  EXPECT_EQ(FEnregistrement.Publication->Parametres["sCoA"], "1");
}

// The same old browser asks twice. The first request opens no session and gets a page that is
// neither empty nor an error; adding FD=1 to the address bypasses the browser control and opens
// the space.
TEST_F(PagesEspacesTest, RefusedBrowserGetsTheListUnlessFDIsOne) {
  FEnregistrement.Options->Options = {"ActiverControleNavigateur"};
  auto professeur = Professeur();
  TRequeteEssai requete;
  requete.Cible = "/professeur.html";
  requete.Entetes = {{"User-Agent", KVieuxNavigateur}};
  auto refuse = Passer(professeur, requete);
  EXPECT_TRUE(FEnregistrement.Analyse->GenresOuverts.empty());
  EXPECT_EQ(refuse->GetTexteReponse().find("ERREUR"), std::string::npos);
  EXPECT_FALSE(refuse->GetTexteReponse().empty());

  requete.Cible = "/professeur.html?FD=1";
  auto accepte = Passer(professeur, requete);
  ASSERT_EQ(FEnregistrement.Analyse->GenresOuverts, std::vector<uint32_t>{Espace_Professeur});
  EXPECT_NE(accepte->GetTexteReponse().find("<body>"), std::string::npos);
}

// One line of the table: the request to make, what is published, and what the page must show.
struct TCasPageNavigateurs {
  // Also becomes the suffix of the test's name, so it must be unique in the table and made of
  // letters, digits or underscores.
  const char* Nom;
  uint32_t Espace;
  const char* Page;
  const char* Navigateur;
  bool MobilePublie;
  // The page's dark colour, of the theme that the space (or its desktop counterpart) wears.
  const char* CouleurFoncee;
  // Whether the sentence pointing to the mobile site must be present; false requires its absence.
  bool LigneMobile;
};

class PageNavigateursEspacesTest : public PagesEspacesTest,
                                   public ::testing::WithParamInterface<TCasPageNavigateurs> {};

// The page of compatible browsers names the space, wears its theme and, for a desktop space whose
// visitor's browser would do for the published mobile site, points there.
TEST_P(PageNavigateursEspacesTest, NamesTheSpaceWearsItsThemeAndOffersThePublishedMobileSite) {
  const TCasPageNavigateurs& cas = GetParam();
  FEnregistrement.Options->Options = {"ActiverControleNavigateur"};
  // The mobile space's own theme is never worn: its desktop counterpart's is.
  FEnregistrement.Analyse->Themes = {{Espace_Parent, 3}, {Mobile_Parent, 9}};
  // Replaces the fixture's set, so that the mobile counterpart is published only when the case
  // asks for it.
  FEnregistrement.Publication->Publies = {Espace_Parent};
  if (cas.MobilePublie) FEnregistrement.Publication->Publies.insert(Mobile_Parent);
  TTraitementRequeteEspace traitement(cas.Espace, 0, FEnregistrement.Analyse,
                                      FEnregistrement.Publication, "PublierParent");
  TRequeteEssai requete;
  requete.Cible = cas.Page;
  requete.Entetes = {{"User-Agent", cas.Navigateur}};
  const std::string page = Passer(traitement, requete)->GetTexteReponse();
  EXPECT_TRUE(FEnregistrement.Analyse->GenresOuverts.empty()) << "refused: no session";
  EXPECT_NE(page.find("incompatible"), std::string::npos) << page;
  // The space is expected under its number, inside the link of the page.
  EXPECT_NE(page.find("l'Espace " + std::to_string(cas.Espace) + "</a>"), std::string::npos)
      << page;
  EXPECT_NE(page.find(std::string("{color: ") + cas.CouleurFoncee + "}"), std::string::npos)
      << page;
  // Comparing the result of the search with the flag lets one check cover both the presence and
  // the absence of the sentence.
  EXPECT_EQ(page.find("Votre navigateur est compatible avec <a target=\"_blank\" "
                      "href=\"/mobile.parent.html\">le site mobile</a>.") != std::string::npos,
            cas.LigneMobile)
      << page;
}

// Refused by the desktop space but good enough for the mobile one, which makes it the browser that
// can be sent there; Firefox 2 below is refused by both.
constexpr const char* KExplorer7 = "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 5.1)";
constexpr const char* KFirefox2 =
    "Mozilla/5.0 (Windows; U; Windows NT 5.1; fr; rv:1.8.1) Gecko/20061010 Firefox/2.0";

// Only the first case meets the three conditions for the mobile link: a desktop space, a published
// mobile site and a browser fit for it. The next two each drop one condition, and the last asks
// for the mobile space itself. The colour is the same in all four, because Mobile_Parent must show
// theme 3 of Espace_Parent and not its own theme 9.
INSTANTIATE_TEST_SUITE_P(
    Cas, PageNavigateursEspacesTest,
    ::testing::Values(TCasPageNavigateurs{"BureauMobilePublie", Espace_Parent, "/parent.html",
                                          KExplorer7, true, "#994136", true},
                      TCasPageNavigateurs{"BureauMobileNonPublie", Espace_Parent, "/parent.html",
                                          KExplorer7, false, "#994136", false},
                      TCasPageNavigateurs{"NavigateurTropVieuxPourLeMobile", Espace_Parent,
                                          "/parent.html", KFirefox2, true, "#994136", false},
                      TCasPageNavigateurs{"Mobile", Mobile_Parent, "/mobile.parent.html", KFirefox2,
                                          true, "#994136", false}),
    [](const ::testing::TestParamInfo<TCasPageNavigateurs>& AInfo) { return AInfo.param.Nom; });

// The outcome depends on what is published: Espace_Commun is opened directly, a lone other space
// gets a redirection, and an empty set gives the error page.
TEST_F(PagesEspacesTest, CommonPageWithOneSpaceRedirectsInFourLines) {
  TTraitementRequetePageCommune commune(FEnregistrement.Publication, FEnregistrement.Analyse);
  FEnregistrement.Publication->Publies = {Espace_Commun, Espace_Parent};
  TRequeteEssai requete;
  requete.Cible = "/";
  auto echange = Passer(commune, requete);
  EXPECT_EQ(FEnregistrement.Analyse->GenresOuverts, std::vector<uint32_t>{Espace_Commun});
  EXPECT_EQ(FEnregistrement.Publication->Parametres.count("a"), 0u);
  FEnregistrement.Publication->Publies = {Espace_Parent};
  echange = EchangeEssai(requete);
  // Called without Verifier, so this checks the composing alone. The script appends the page to
  // the current address: "/" becomes "/parent.html".
  commune.ComposerReponse(*echange);
  EXPECT_EQ(echange->GetTexteReponse(),
            "<html>\r\n<body onload=\"window.location += 'parent.html';\">\r\n</body>\r\n"
            "</html>\r\n");
  FEnregistrement.Publication->Publies = {};
  echange = EchangeEssai(requete);
  commune.ComposerReponse(*echange);
  EXPECT_EQ(echange->GetTexteReponse(),
            "ERREUR|Impossible d'afficher la page|La page que vous recherchez est actuellement "
            "indisponible ou inexistante||Collège Essai");
}

// Mobile_Commun is among the spaces published by SetUp, so the error page does not come from a
// missing publication.
TEST_F(PagesEspacesTest, MobileCommonPagePassesItsChecksAndIsNeverAvailable) {
  TTraitementRequetePageCommuneMobile mobile(FEnregistrement.Publication, FEnregistrement.Analyse);
  TRequeteEssai requete;
  requete.Cible = "/mobile.html";
  auto echange = Passer(mobile, requete);
  EXPECT_EQ(echange->GetTexteReponse(),
            "ERREUR|Impossible d'afficher la page|La page que vous recherchez est actuellement "
            "indisponible ou inexistante||Collège Essai");
}

// Each cause of refusal is set while the others are lifted, so that the text found can come from
// that cause only: first the reload, then the unpublished space, then the lack of free sessions.
TEST_F(PagesEspacesTest, RefusalsInTheirOrder) {
  auto professeur = Professeur();
  TRequeteEssai requete;
  requete.Cible = "/professeur.html";
  FEnregistrement.Analyse->Rechargement = true;
  EXPECT_NE(Passer(professeur, requete)->GetTexteReponse().find("cours de maintenance"),
            std::string::npos);
  FEnregistrement.Analyse->Rechargement = false;
  FEnregistrement.Publication->Publies = {Espace_Parent};
  EXPECT_NE(Passer(professeur, requete)->GetTexteReponse().find("n'est pas publié"),
            std::string::npos);
  FEnregistrement.Publication->Publies = {Espace_Professeur};
  FEnregistrement.Analyse->SessionsLibres = false;
  auto occupe = Passer(professeur, requete);
  EXPECT_EQ(occupe->GetTexteReponse(),
            "ERREUR|Le site est momentanément indisponible !|Toutes les sessions utilisateurs "
            "sont occupées||Collège Essai");
}

TEST_F(PagesEspacesTest, TokenPageCarriesTheTokenAndItsSpace) {
  auto professeur = Professeur();
  // The token names Espace_Parent while the request is for the teacher's page: the space opened
  // must be the token's, not the address's.
  FEnregistrement.Analyse->Jeton = {true, true, Espace_Parent, 42, "cle", true};
  TRequeteEssai requete;
  requete.Cible = "/professeur.html?identifiant=abc";
  Passer(professeur, requete);
  ASSERT_EQ(FEnregistrement.Analyse->GenresOuverts, std::vector<uint32_t>{Espace_Parent});
  auto& p = FEnregistrement.Publication->Parametres;
  EXPECT_EQ(p["a"], "2");
  // The number 42 of the token is sent with an R in front of it.
  EXPECT_EQ(p["e"], "R42");
  EXPECT_EQ(p["f"], "cle");
  EXPECT_EQ(p["g"], "1");
  EXPECT_TRUE(FEnregistrement.Analyse->Sessions.begin()->second->AccesDirect);

  // The request is unchanged; an invalid token alone turns the page into the unavailable one,
  // without falling back to the space of the address.
  FEnregistrement.Analyse->Jeton.Valide = false;
  auto refuse = Passer(professeur, requete);
  EXPECT_NE(refuse->GetTexteReponse().find("indisponible ou inexistante"), std::string::npos);
}

TEST_F(PagesEspacesTest, ConnexionEntNamesItsSpace) {
  TTraitementRequeteConnexionEnt ent(FEnregistrement.Publication, FEnregistrement.Analyse);
  struct Cas {
    const char* Cible;
    int Statut;
    uint32_t Genre;
  };
  // A status of 0 means that no error is expected and that Genre must be opened. A missing or
  // unknown space name gives 404, and mobile=1 turns the named space into its mobile counterpart,
  // here one that SetUp does not publish itself.
  const Cas cas[] = {
      {"/connexionent?espace=x", 404, 0},
      {"/connexionent", 404, 0},
      {"/connexionent?espace=professeur", 0, Espace_Professeur},
      {"/connexionent?espace=professeur&mobile=1", 0, Mobile_Professeur},
  };
  for (const Cas& c : cas) {
    // The list grows with each space opened, so it is emptied to compare exactly one entry per
    // case.
    FEnregistrement.Analyse->GenresOuverts.clear();
    TRequeteEssai requete;
    requete.Cible = c.Cible;
    auto echange = Passer(ent, requete);
    if (c.Statut == 404) {
      EXPECT_EQ(echange->GetStatut(), 404) << c.Cible;
      EXPECT_TRUE(FEnregistrement.Analyse->GenresOuverts.empty());
    } else {
      ASSERT_EQ(FEnregistrement.Analyse->GenresOuverts, std::vector<uint32_t>{c.Genre}) << c.Cible;
      EXPECT_EQ(FEnregistrement.Publication->Parametres["b"], "1");
    }
  }
  TRequeteEssai requete;
  // This space has a known name but is not in the published set, so the answer is a message about
  // publication and not the 404 of an unknown name.
  requete.Cible = "/connexionent?espace=eleve";
  EXPECT_NE(Passer(ent, requete)->GetTexteReponse().find("n'est pas publié|ENT|Collège Essai"),
            std::string::npos);
}

}  // namespace
}  // namespace calvane

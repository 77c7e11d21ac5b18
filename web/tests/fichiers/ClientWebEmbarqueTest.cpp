/*
 * Composes the script and style tags of three spaces' pages, follows the URLs found in them
 * through the request handlers without a network, and expects status 200 and a body from each.
 * VerifierClientWeb holds these checks, and two tests run it: one with the settings as they stand,
 * one with resource reading turned off. The options are global, so they are changed after the
 * settings object is declared and before the declaration is created. The last test works without a
 * declaration and checks how parameters are escaped in the body tag.
 */
#include <gtest/gtest.h>

#include <regex>

#include "http/tests/EchangeEssai.h"
#include "web/fichiers/GestionnaireFichiersPublies.h"
#include "web/fichiers/GestionnaireTraductionHttp.h"
#include "web/fichiers/PublicationPagesEspaces.h"
#include "web/fichiers/TraitementRequeteFichierHttpPublie.h"
#include "web/tests/fichiers/FichiersInternetEssai.h"

namespace calvane {
namespace {

// The URLs of the script and style tags of a page.
std::vector<std::string> UrlsDesBalises(const std::string& APage) {
  std::vector<std::string> urls;
  // Captures relative URLs only, without the quotes: src="E_0_C_12/a.js" gives E_0_C_12/a.js.
  // Callers add the leading slash before using one as a request target.
  std::regex motif("(?:src|href)=\"(E_[0-9]+_C_[^\"]+)\"");
  for (auto i = std::sregex_iterator(APage.begin(), APage.end(), motif);
       i != std::sregex_iterator(); ++i)
    urls.push_back((*i)[1].str());
  return urls;
}

std::string Servir(TTraitementRequeteHttp& ATraitement, const std::string& AUrl, int& AStatut) {
  TRequeteEssai requete;
  requete.Cible = AUrl;
  TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
  // A request that Verifier refuses gets no composed response, so the refusal shows up in the
  // status the caller checks.
  if (ATraitement.Verifier(*echange)) ATraitement.ComposerReponse(*echange);
  AStatut = StatutEssai(*echange);
  // A response is held either as a stream or as a text. The stream is read from position 0,
  // wherever its position was left.
  if (TStream* flux = echange->GetFluxReponse()) {
    std::string texte(static_cast<size_t>(flux->Size()), '\0');
    flux->SetPosition(0);
    if (!texte.empty()) flux->ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
    return texte;
  }
  return echange->GetTexteReponse();
}

// The web client that the program carries: its declarations hold the check values of its files,
// and a space's page names files that the handlers serve.
void VerifierClientWeb() {
  // Declared first so that it is destroyed last: the objects below are built from a reference or a
  // pointer to it.
  std::unique_ptr<TDeclarationFichiersHttp> declaration = CreerDeclarationFichiersEspaces();
  ASSERT_FALSE(declaration->ExisteFichiersIncorrects())
      << declaration->GetMessageFichiersIncorrects() << " manquants "
      << declaration->FichiersManquants().size() << " alteres "
      << declaration->FichiersAlteres().size();
  std::unique_ptr<TMrvGestionnaireTraductionHttp> traductions =
      CreerGestionnaireTraductionEspaces(*declaration);
  TPublicationPagesEspaces publication(declaration.get(), traductions.get(), nullptr);
  std::unique_ptr<TTraitementRequeteHttp> fichiers = CreerTraitementFichierHttpPublie(*declaration);
  std::unique_ptr<TTraitementRequeteHttp> textes = CreerTraitementFichierTraduction(*traductions);

  for (uint32_t espace : {0u, 1u, 6u}) {
    std::string page = publication.ComposeCssEtScriptDEspace(espace, false) +
                       publication.DeclarationTraductions(espace);
    std::vector<std::string> urls = UrlsDesBalises(page);
    // Without a minimum count, a page with no matching tag would skip the loop and pass.
    ASSERT_GE(urls.size(), 5u) << page;
    for (const std::string& url : urls) {
      int statut = 0;
      std::string corps =
          Servir(url.ends_with("/traductions.js") ? *textes : *fichiers, "/" + url, statut);
      EXPECT_EQ(statut, 200) << url;
      EXPECT_FALSE(corps.empty()) << url;
    }
    EXPECT_NE(page.find("/espace/script/librairie.js\""), std::string::npos);
    EXPECT_NE(page.find("/espace/css/espace.css\" media=\"screen\"/>"), std::string::npos);
  }
  // The home page's bundle leaves out the list, which the other spaces load.
  int statut = 0;
  // ObjetMessage must be present first, otherwise an empty body would satisfy the absence of
  // ObjetListe below.
  std::string librairie = Servir(*fichiers, "/E_0_C_0/espace/script/librairie.js", statut);
  EXPECT_NE(librairie.find("function ObjetMessage"), std::string::npos);
  EXPECT_EQ(librairie.find("function ObjetListe"), std::string::npos);
  EXPECT_NE(
      Servir(*fichiers, "/E_1_C_0/espace/script/librairie.js", statut).find("function ObjetListe"),
      std::string::npos);
  std::string contenu;
  EXPECT_TRUE(publication.GetContenuFichier("Espace\\html\\patience.html", contenu));
  // The placeholder must still be there: the content is returned as a template, not filled in.
  EXPECT_NE(contenu.find("%CONTENU%"), std::string::npos);
}

TEST(ClientWebEmbarqueTest, DepuisLesRessourcesDuProgramme) {
  TReglagesFichiersInternetEssai reglages;
  VerifierClientWeb();
}

TEST(ClientWebEmbarqueTest, DepuisLaCopieAuxCotesDuProgramme) {
  TReglagesFichiersInternetEssai reglages;
  OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = false;
  VerifierClientWeb();
}

TEST(ClientWebEmbarqueTest, PageDEspaceEcritLesParametresEnScript) {
  TPublicationPagesEspaces publication(nullptr, nullptr, nullptr);
  // The value 12 is written bare and A0F3 in quotes, while the true flag on the last parameter
  // forces quotes around its digits. In l'a"b the apostrophe takes a backslash for the script, and
  // the double quote becomes &#34; because the script sits inside an HTML attribute.
  std::string corps = publication.GetBodyEspaces({{"h", "12", "numero session"},
                                                  {"MR", "A0F3", "module"},
                                                  {"f", "l'a\"b", "cle"},
                                                  {"e", "012345678901", "jeton", true}},
                                                 true, "", false, false);
  // A text made of digits stays a text, leading zero included.
  EXPECT_NE(corps.find("onload=\"try { Start ({h:12,MR:'A0F3',f:'l\\'a&#34;b',e:'012345678901'}) } "
                       "catch (e) { messageErreur (e) } \">"),
            std::string::npos)
      << corps;
}

}  // namespace
}  // namespace calvane

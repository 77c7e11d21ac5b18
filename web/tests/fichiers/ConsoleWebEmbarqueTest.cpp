/*
 * Checks the console's declared scripts and its page of texts, then requests the texts script
 * through its handler. TextesParCle turns the page back into lists of texts by key, so that single
 * texts, repeated keys and the absence of a key can be checked. The checks run once with the
 * settings as they stand and once with resource reading off. A separate test builds a small client
 * of its own to show how elements reserved for a product are treated when none is named.
 */
#include <gtest/gtest.h>

#include <map>

#include "http/tests/EchangeEssai.h"
#include "web/fichiers/GestionnaireTraductionAdminServeurHttp.h"
#include "web/fichiers/PublicationPagesEspaces.h"
#include "web/fichiers/TraitementRequeteFichierHttpPublie.h"
#include "web/tests/fichiers/FichiersInternetEssai.h"

namespace calvane {
namespace {

// The texts of a page by key, in the order written.
std::map<std::string, std::vector<std::string>> TextesParCle(const std::string& APage) {
  // A key written several times gathers its texts in one vector, in page order. The map itself
  // sorts the keys, which the prefix check at the end of VerifierConsoleWeb relies on.
  std::map<std::string, std::vector<std::string>> textes;
  const std::string debut = "GTraductions.add(\"";
  for (size_t p = APage.find(debut); p != std::string::npos; p = APage.find(debut, p + 1)) {
    const size_t cle = p + debut.size();
    const size_t finCle = APage.find("\", \"", cle);
    // Skips the four characters between key and text: quote, comma, space, quote. The text then
    // runs up to the quote, parenthesis, semicolon and line break that end the call, so a quote
    // inside a text does not cut it short.
    const size_t texte = finCle + 4;
    textes[APage.substr(cle, finCle - cle)].push_back(
        APage.substr(texte, APage.find("\");\r\n", texte) - texte));
  }
  return textes;
}

// The console that the program carries, from its resources and from the copy beside it.
void VerifierConsoleWeb() {
  std::unique_ptr<TDeclarationFichiersHttp> declaration = CreerDeclarationFichiersConsole();
  ASSERT_FALSE(declaration->ExisteFichiersIncorrects())
      << declaration->GetMessageFichiersIncorrects();
  // Sets are compared whole, so an extra script fails as surely as a missing one, but their order
  // is not checked.
  EXPECT_EQ(declaration->GetListeFichiersJs(0),
            (std::set<std::string>{"ChargementConsole", "DialogueSoapConsole", "ListePagesConsole",
                                   "Main", "ObjetApplicationConsoles", "PageConnexionsConsole",
                                   "PageENTConsole", "PageJournauxConsole",
                                   "PageMessagerieConsole", "PagePublicationConsole",
                                   "PageSecuriteConsole", "PageSurveillanceConsole",
                                   "SectionIdentificationCASConsole"}));
  std::unique_ptr<TCvlGestionnaireTraductionAdminServeurHttp> traductions =
      CreerGestionnaireTraductionConsole(*declaration);
  const std::string page = traductions->GetPage(0);
  // Asking for a space that has no texts gives an empty string, not an error, for the check value
  // as for the page.
  EXPECT_EQ(traductions->GetCRC32(1), "");
  EXPECT_EQ(traductions->GetPage(13), "");

  const auto textes = TextesParCle(page);
  // Reading with at() makes a missing key throw and fail the test, where operator[] would not even
  // compile on this const map.
  EXPECT_EQ(textes.at("zoneInfosPrincipales.base"), std::vector<std::string>{"Base : "});
  // The console loads its application object: the group of waiting messages comes first.
  EXPECT_TRUE(page.starts_with("GTraductions.add(\"principal.patience\", "));
  EXPECT_EQ(textes.count("liste.creer"), 0u);
  EXPECT_EQ(textes.at("pageConsoleAdministration.onglets"),
            (std::vector<std::string>{"Paramètres de publication", "Intégration dans un ENT",
                                      "Paramètres de sécurité"}));
  EXPECT_EQ(textes.at("pageParametresSecurite.durees").size(), 7u);
  const std::vector<std::string>& espaces = textes.at("fenetreParametresCAS.espace");
  // Stops here if the count differs, since index 13 below is the last of fourteen. Entry 0 is
  // empty yet still written, which keeps the later entries at their index.
  ASSERT_EQ(espaces.size(), 14u);
  EXPECT_EQ(espaces[0], "");
  EXPECT_EQ(espaces[5], "Académie (Inspecteurs pédagogiques) : ");
  EXPECT_EQ(espaces[13], "Vie scolaire (Personnels) : ");
  // Looks for a backslash followed by the letter n: the line break must reach the script as an
  // escape, because a raw one would end the string literal.
  EXPECT_NE(textes.at("fenetreParametresCAS.msgMrFiche")[0].find(" \\n "), std::string::npos);
  EXPECT_EQ(textes.at("fenetreParametresCAS.comboTypeDestinataire1"),
            std::vector<std::string>{"K-d'école"});
  // No key is both a text and the beginning of a longer key.
  for (const auto& [cle, valeurs] : textes) {
    // Compares a key with the one sorted just after it. After "a.b", the key "a.b.c" fails and
    // "a.bc" passes, because the dot belongs to the prefix. The message reads suivante only on
    // failure, when it cannot be end().
    auto suivante = textes.upper_bound(cle);
    EXPECT_FALSE(suivante != textes.end() && suivante->first.starts_with(cle + "."))
        << cle << " / " << suivante->first;
  }

  // The texts script of space 0 is served at its version.
  std::unique_ptr<TTraitementRequeteHttp> script = CreerTraitementFichierTraduction(*traductions);
  TRequeteEssai requete;
  // The version comes from the same object that the handler serves from, so the test holds when
  // the texts change.
  requete.Cible = "/E_0_C_" + traductions->GetCRC32(0) + "/traductions.js";
  TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
  if (script->Verifier(*echange)) script->ComposerReponse(*echange);
  EXPECT_EQ(StatutEssai(*echange), 200);
}

TEST(ConsoleWebEmbarqueTest, DepuisLesRessourcesDuProgramme) {
  TReglagesFichiersInternetEssai reglages;
  VerifierConsoleWeb();
}

TEST(ConsoleWebEmbarqueTest, DepuisLaCopieAuxCotesDuProgramme) {
  TReglagesFichiersInternetEssai reglages;
  OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = false;
  VerifierConsoleWeb();
}

// The console's declaration names no product: an element kept for some products is never read.
TEST(ConsoleWebEmbarqueTest, UnElementReserveAUnProduitNeCompteJamaisSansProduit) {
  TReglagesFichiersInternetEssai reglages;
  TClientWebEssai client;
  client.Fichier("ConsoleProduit\\a.js", "a");
  client.Fichier("ConsoleProduit\\b.js", "b");
  // Three cases: a.js is open to all, b.js carries the product on the file element itself, and
  // c.js carries it on a nested element. No content is supplied for c.js.
  client.Declaration("Espace\\Declaration\\ConsoleProduit.xml",
                     R"(<fichiers commande="nepasnumeroter">
  <fichier espace="TOUS"><nom CRC="{CRC:ConsoleProduit\a.js}">ConsoleProduit\a.js</nom></fichier>
  <fichier espace="TOUS" produit="MRV, OV"><nom CRC="{CRC:ConsoleProduit\b.js}">ConsoleProduit\b.js</nom></fichier>
  <fichier><pour produit="MRV" espace="TOUS"/><nom>ConsoleProduit\c.js</nom></fichier>
</fichiers>)");
  client.Declaration(
      "Espace\\Declaration\\main.xml",
      MainEssai(R"(<declaration>Espace\Declaration\ConsoleProduit.xml</declaration>)",
                R"(<espace valeur="0">AdministrationServeurHttp</espace>)"));
  std::unique_ptr<TDeclarationFichiersHttp> declaration = client.Charger();
  TInfosPublicationFichierEspaces* fichier = nullptr;
  EXPECT_TRUE(declaration->GetFichier("ConsoleProduit\\a.js", fichier));
  // The call returns whether the name is registered, so b.js is left out of the declaration
  // altogether, not merely out of the bundle.
  EXPECT_FALSE(declaration->GetFichier("ConsoleProduit\\b.js", fichier));
  // Scripts are listed without folder or extension, hence "a" for ConsoleProduit\a.js.
  EXPECT_EQ(declaration->GetListeFichiersJs(0), std::set<std::string>{"a"});
}

}  // namespace
}  // namespace calvane

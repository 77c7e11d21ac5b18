#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/Flux.h"
#include "web/tests/fichiers/FichiersInternetEssai.h"

namespace calvane {
namespace {

std::string Texte(std::unique_ptr<TStream> AFlux) {
  if (!AFlux) return "<aucun>";
  std::string texte(static_cast<size_t>(AFlux->Size()), '\0');
  AFlux->SetPosition(0);
  if (!texte.empty()) AFlux->ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  return texte;
}

// Check values of the salted CRC-32, computed apart from the server (SHA-256 of the decimal
// CRC-32 followed by the salt).
TEST(ProtectionCRCFichierRessourceTest, ValeurDeControleEstLeHacheSaleDuCRCEnDecimalNonSigne) {
  struct Cas {
    uint32_t CRC;
    const char* Valeur;
  } const cas[] = {
      {0, "5C2AAA50A15C6FAFC488FD3EDE82267ACA7456BDA7D6BADD9717DDA5869486C9"},
      {4294967295u, "E347ED36BBBFCC1819B8110D8F68C5BEBBA2D65D24445280452A86D4F4457D1C"},
      {123456789, "B9BD0E6842481738D1DD9717ABF398C98762D5BA72B5993A25551F63208A418C"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TProtectionCRCFichierRessource::CalculerCRC32Protege(c.CRC), c.Valeur) << c.CRC;
    EXPECT_TRUE(TProtectionCRCFichierRessource::ComparerCRC32Protege(c.Valeur, c.CRC));
    EXPECT_FALSE(TProtectionCRCFichierRessource::ComparerCRC32Protege(c.Valeur, c.CRC ^ 1));
  }
  // The web client's CRC-32 (initial value 0, no final inversion) with the high bit set.
  EXPECT_EQ(CRC32OctetsEssai("abc"), 3395655888u);
}

TEST(ProtectionCRCFichierRessourceTest, ValeurDeclareeMalFormeeEstUneErreurDeConversion) {
  std::string bonne = TProtectionCRCFichierRessource::CalculerCRC32Protege(7);
  std::string minuscules = bonne;
  for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string& declare :
       {std::string(), minuscules, bonne.substr(1), bonne + "0", bonne.substr(0, 63) + "G"}) {
    try {
      TProtectionCRCFichierRessource::ComparerCRC32Protege(declare, 7);
      ADD_FAILURE() << "acceptée : " << declare;
    } catch (const EConvertError& erreur) {
      EXPECT_EQ(erreur.Message(), "Valeur héxadécimale incorrecte");
    }
  }
}

TEST(DeclarationFichiersInternetTest, NomsDeRessourceDesChemins) {
  TClientWebEssai client;
  client.Declaration("Espace\\Declaration\\main.xml", MainEssai(""));
  client.Enregistrer();
  TDeclarationFichiersHttp declaration("Espace\\Declaration\\main.xml", "", "ServeurHttp");
  struct Cas {
    const char* Chemin;
    const char* Ressource;
  } const cas[] = {
      {"Espace\\Declaration\\main.xml", "SERVEURHTTP_ESPACE_DECLARATION_MAIN_XML"},
      {"Produit\\script\\Enumere\\Enumere_Acces.js",
       "SERVEURHTTP_PRODUIT_SCRIPT_ENUMERE_ENUMERE_ACCES_JS"},
      {"wwwroot\\Espace\\css\\a-b+c.css", "SERVEURHTTP_ESPACE_CSS_A_MOINS_B_PLUS_C_CSS"},
      {"Espace/images/logo.png", "SERVEURHTTP_ESPACE_IMAGES_LOGO_PNG"},
  };
  for (const Cas& c : cas) EXPECT_EQ(declaration.GetNomRessource(c.Chemin), c.Ressource);
}

// The spaces' declarations in small: a sub-declaration whose files select spaces by expressions,
// products and groups.
class DeclarationEspacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FClient.Fichier("Espace\\script\\Tous.js", "var tous;");
    FClient.Fichier("Espace\\script\\SaufAccueil.js", "var sauf;");
    FClient.Fichier("Espace\\script\\Somme.js", "var somme;");
    FClient.Fichier("Espace\\script\\Groupe.js", "var groupe;");
    FClient.Fichier("Espace\\script\\SansEspace.js", "var rien;");
    FClient.Fichier("Espace\\script\\Produits.js", "var produits;");
    FClient.Fichier("Espace\\script\\AutreProduit.js", "var autre;");
    FClient.Fichier("Espace\\script\\Pour.js", "var pour;");
    FClient.Fichier("Espace\\script\\Deux.js", "var deux;");
    FClient.Declaration("Espace\\Declaration\\Fichiers.xml", R"(<fichiers commande="nepasnumeroter">
  <fichier espace="TOUS"><nom CRC="{CRC:Espace\script\Tous.js}">Espace\script\Tous.js</nom></fichier>
  <fichier espace="TOUS - ACCUEIL"><nom CRC="{CRC:Espace\script\SaufAccueil.js}">Espace\script\SaufAccueil.js</nom></fichier>
  <fichier espace="Professeur + Eleve"><nom CRC="{CRC:Espace\script\Somme.js}">Espace\script\Somme.js</nom></fichier>
  <fichier espace="MOBILES"><espace>Parent</espace><nom CRC="{CRC:Espace\script\Groupe.js}">Espace\script\Groupe.js</nom></fichier>
  <fichier><nom CRC="{CRC:Espace\script\SansEspace.js}">Espace\script\SansEspace.js</nom></fichier>
  <fichier espace="TOUS" produit="MRV, OV"><nom CRC="{CRC:Espace\script\Produits.js}">Espace\script\Produits.js</nom></fichier>
  <fichier espace="TOUS" produit="OV"><nom CRC="{CRC:Espace\script\AutreProduit.js}">Espace\script\AutreProduit.js</nom></fichier>
  <fichier><pour produit="OV" espace="Professeur"/><pour produit="MRV" espace="Etablissement"/><nom CRC="{CRC:Espace\script\Pour.js}">Espace\script\Pour.js</nom></fichier>
  <fichier espace="Eleve" media="print"><nom CRC="{CRC:Espace\script\Deux.js}">Espace\script\Deux.js</nom></fichier>
  <fichier espace="Parent" media="screen"><nom CRC="{CRC:Espace\script\Deux.js}">espace\script\deux.js</nom></fichier>
  <fichier espace="Inconnu"><nom CRC="{CRC:Espace\script\Tous.js}">Espace\script\Inconnu.js</nom></fichier>
</fichiers>)");
    FClient.Declaration(
        "Espace\\Declaration\\main.xml",
        MainEssai(
            R"(<declaration CRC="{CRC:Espace\Declaration\Fichiers.xml}">Espace\Declaration\Fichiers.xml</declaration>)"));
    FDeclaration = FClient.Charger();
  }
  std::set<uint32_t> Espaces(const std::string& ANom) {
    TInfosPublicationFichierEspaces* fichier = nullptr;
    FDeclaration->GetFichier(ANom, fichier);
    std::set<uint32_t> espaces;
    if (!fichier) return {999};
    for (uint32_t e = 0; e < 256; ++e)
      if (fichier->EstDansEspace(e)) espaces.insert(e);
    return espaces;
  }

  TReglagesFichiersInternetEssai FReglages;
  TClientWebEssai FClient;
  std::unique_ptr<TDeclarationFichiersHttp> FDeclaration;
};

TEST_F(DeclarationEspacesTest, ExpressionsDEspacesProduitsEtGroupes) {
  struct Cas {
    const char* Nom;
    std::set<uint32_t> Espaces;
  } const cas[] = {
      {"Espace\\script\\Tous.js", {0, 1, 2, 3, 6, 13}},
      {"Espace\\script\\SaufAccueil.js", {1, 2, 3, 6, 13}},
      {"Espace\\script\\Somme.js", {1, 3}},
      {"Espace\\script\\Groupe.js", {2, 6}},
      {"Espace\\script\\SansEspace.js", {}},
      {"Espace\\script\\Produits.js", {0, 1, 2, 3, 6, 13}},
      {"Espace\\script\\AutreProduit.js", {999}},
      {"Espace\\script\\Pour.js", {13}},
      {"Espace\\script\\Inconnu.js", {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(Espaces(c.Nom), c.Espaces) << c.Nom;
  // The unknown file is declared but missing; nothing else is incorrect.
  EXPECT_EQ(FDeclaration->FichiersManquants(),
            std::vector<std::string>{"Espace\\script\\Inconnu.js"});
  EXPECT_TRUE(FDeclaration->FichiersAlteres().empty());
}

TEST_F(DeclarationEspacesTest, NomDeclareDeuxFoisGardeLaPremiereDeclaration) {
  TInfosPublicationFichierEspaces* deux = nullptr;
  ASSERT_TRUE(FDeclaration->GetFichier("ESPACE/SCRIPT/DEUX.JS", deux));
  EXPECT_EQ(deux->Media(), "print");
  EXPECT_EQ(Espaces("Espace\\script\\Deux.js"), std::set<uint32_t>{3});
  TInfosPublicationFichierEspaces* pour = nullptr;
  ASSERT_TRUE(FDeclaration->GetFichier("Espace\\script\\Pour.js", pour));
  EXPECT_EQ(deux->Numero(), pour->Numero() + 1);
}

TEST_F(DeclarationEspacesTest, ElementSansEspaceNEstServiADucunEspace) {
  EXPECT_EQ(FDeclaration->ComposeCssEtScriptDEspace(1, 1).find("sansespace.js"), std::string::npos);
  EXPECT_NE(FDeclaration->ComposeCssEtScriptDEspace(1, 1).find("tous.js"), std::string::npos);
}

TEST(DeclarationFichiersInternetTest, DeclarationSansProduitNeCompteAucunFichierAvecProduit) {
  TClientWebEssai client;
  client.Fichier("Console\\a.js", "a");
  client.Declaration(
      "Espace\\Declaration\\Console.xml",
      R"(<fichiers><fichier espace="TOUS" produit="MRV"><nom CRC="{CRC:Console\a.js}">Console\a.js</nom></fichier><fichier espace="TOUS"><nom CRC="{CRC:Console\a.js}">Console\b.js</nom></fichier></fichiers>)");
  client.Declaration(
      "Espace\\Declaration\\main.xml",
      R"(<declarations><espace valeur="0">AdministrationServeurHttp</espace><declaration>Espace\Declaration\Console.xml</declaration></declarations>)");
  std::unique_ptr<TDeclarationFichiersHttp> declaration = client.Charger();
  TInfosPublicationFichierEspaces* fichier = nullptr;
  EXPECT_FALSE(declaration->GetFichier("Console\\a.js", fichier));
  EXPECT_EQ(fichier, nullptr);
  EXPECT_EQ(declaration->FichiersManquants(), std::vector<std::string>{"Console\\b.js"});
}

// A declaration with a missing file, an altered file and an altered sub-declaration.
class FichiersIncorrectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FClient.Fichier("Espace\\a.js", "var a = 1;");
    FClient.Fichier("Espace\\b.js", "var b = 2;");
    FClient.Declaration("Espace\\Declaration\\Fichiers.xml",
                        R"(<fichiers commande="nepasnumeroter">
  <fichier espace="TOUS"><nom CRC="{CRC:Espace\a.js}">Espace\a.js</nom></fichier>
  <fichier espace="TOUS"><nom CRC="{CRC:Espace\b.js}">Espace\b.js</nom></fichier>
  <fichier espace="TOUS"><nom CRC="{CRC:Espace\a.js}">Espace\absent.js</nom></fichier>
</fichiers>)");
    FClient.Declaration(
        "Espace\\Declaration\\main.xml",
        MainEssai(
            R"(<declaration CRC="{CRC:Espace\Declaration\Fichiers.xml}">Espace\Declaration\Fichiers.xml</declaration>)"));
    FClient.Enregistrer();
    // One bit of b.js changes after its value was declared.
    FClient.Ajouter("Espace\\b.js", "var b = 3;");
  }
  TReglagesFichiersInternetEssai FReglages;
  TClientWebEssai FClient;
};

TEST_F(FichiersIncorrectsTest, ManquantEtAltereSontListesEtLAltereNEstPasServi) {
  TDeclarationFichiersHttp declaration("Espace\\Declaration\\main.xml", "", "Essai");
  EXPECT_TRUE(declaration.ExisteFichiersIncorrects());
  EXPECT_EQ(declaration.FichiersManquants(), std::vector<std::string>{"Espace\\absent.js"});
  EXPECT_EQ(declaration.FichiersAlteres(), std::vector<std::string>{"Espace\\b.js"});
  EXPECT_EQ(Texte(declaration.GetStreamFichier("Espace\\a.js", 1)), "var a = 1;");
  EXPECT_EQ(declaration.GetStreamFichier("Espace\\b.js", 1), nullptr);
  EXPECT_EQ(declaration.GetMessageFichiersIncorrects(), "Fichiers corrompus");
}

// A resource is checked once; bytes put in its place later are checked again.
TEST_F(FichiersIncorrectsTest, RessourceRemplaceeApresVerificationEstRefusee) {
  TDeclarationFichiersHttp declaration("Espace\\Declaration\\main.xml", "", "Essai");
  EXPECT_EQ(Texte(declaration.GetStreamFichier("Espace\\a.js", 1)), "var a = 1;");
  EXPECT_EQ(Texte(declaration.GetStreamFichier("Espace\\a.js", 1)), "var a = 1;");
  FClient.Ajouter("Espace\\a.js", "var a = 7;");
  EXPECT_EQ(declaration.GetStreamFichier("Espace\\a.js", 1), nullptr);
  FClient.Ajouter("Espace\\a.js", "var a = 1;");
  EXPECT_EQ(Texte(declaration.GetStreamFichier("Espace\\a.js", 1)), "var a = 1;");
}

TEST_F(FichiersIncorrectsTest, RapportDetailleAvecLOptionDebug) {
  TOptionDebugActiveeEssai debug;
  TDeclarationFichiersHttp declaration("Espace\\Declaration\\main.xml", "", "Essai");
  EXPECT_EQ(declaration.GetMessageFichiersIncorrects(),
            "Essai\r\nFichiers manquants :\r\nEspace\\absent.js\r\n\r\nFichiers altérés :\r\n"
            "Espace\\b.js\r\n");
}

TEST_F(FichiersIncorrectsTest, SousDeclarationAltereeEstListeeEtLueQuandMeme) {
  FClient.Ajouter(
      "Espace\\Declaration\\Fichiers.xml",
      FClient.Remplir(
          R"(<fichiers commande="nepasnumeroter"><fichier espace="TOUS"><nom CRC="{CRC:Espace\a.js}">Espace\a.js</nom></fichier></fichiers>)"));
  TDeclarationFichiersHttp declaration("Espace\\Declaration\\main.xml", "", "Essai");
  EXPECT_EQ(declaration.FichiersAlteres(),
            std::vector<std::string>{"Espace\\Declaration\\Fichiers.xml"});
  TInfosPublicationFichierEspaces* fichier = nullptr;
  EXPECT_TRUE(declaration.GetFichier("Espace\\a.js", fichier));
}

TEST_F(FichiersIncorrectsTest, LaClasseDeBaseLeveLeRapport) {
  try {
    TDeclarationFichiersInternet declaration("Espace\\Declaration\\main.xml", "", "Essai");
    ADD_FAILURE() << "aucune exception";
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(), "Fichiers corrompus");
  }
}

TEST(DeclarationFichiersInternetTest, ValeurDeclareeEnMinusculesArreteLeChargement) {
  TClientWebEssai client;
  client.Fichier("Espace\\a.js", "a");
  std::string valeur = ValeurControleEssai("a");
  for (char& c : valeur) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  client.Declaration("Espace\\Declaration\\Fichiers.xml",
                     "<fichiers><fichier espace=\"TOUS\"><nom CRC=\"" + valeur +
                         "\">Espace\\a.js</nom></fichier></fichiers>");
  client.Declaration("Espace\\Declaration\\main.xml",
                     MainEssai(R"(<declaration>Espace\Declaration\Fichiers.xml</declaration>)"));
  EXPECT_THROW(client.Charger(), EConvertError);
}

// Bundles: members by name and command, publication by the bundling settings, content and check
// value per space.
class RegroupementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FClient.Fichier("Espace\\script\\Un.js", "function un() {}");
    FClient.Fichier("Espace\\script\\Deux.js", "function deux() {}");
    FClient.Fichier("Espace\\script\\Seul.js", "function seul() {}");
    FClient.Fichier("Espace\\script\\Brut.js", "brut()");
    FClient.Fichier("Espace\\css\\Style.css", "body {}");
    FClient.Declaration("Espace\\Declaration\\Fichiers.xml", R"(<fichiers regroupementJS="js">
  <fichier espace="TOUS" commande="regrouper"><nom>Espace\script\Librairie.js</nom></fichier>
  <fichier espace="TOUS" commande="ignorer"><nom CRC="{CRC:Espace\script\Un.js}">Espace\script\Un.js</nom></fichier>
  <fichier espace="Professeur" commande="ignorer"><nom CRC="{CRC:Espace\script\Deux.js}">Espace\script\Deux.js</nom></fichier>
  <fichier espace="TOUS" commande="nepasnumeroter"><nom CRC="{CRC:Espace\script\Seul.js}">Espace\script\Seul.js</nom></fichier>
  <fichier espace="TOUS" commande="regrouper" regroupementJS="brut" offuscation="ignorer"><nom>Espace\script\Externe.js</nom></fichier>
  <fichier espace="TOUS" commande="ignorer" regroupementJS="brut" offuscation="ignorer"><nom CRC="{CRC:Espace\script\Brut.js}">Espace\script\Brut.js</nom></fichier>
  <fichier espace="TOUS" commande="regrouper" regroupementJS="vide"><nom>Espace\script\Vide.js</nom></fichier>
  <fichier espace="TOUS" commande="nepasnumeroter" media="print" progression="false"><nom CRC="{CRC:Espace\css\Style.css}">Espace\css\Style.css</nom></fichier>
</fichiers>)");
    FClient.Declaration("Espace\\Declaration\\main.xml",
                        MainEssai(R"(<declaration>Espace\Declaration\Fichiers.xml</declaration>)"));
    FDeclaration = FClient.Charger();
    ASSERT_FALSE(FDeclaration->ExisteFichiersIncorrects())
        << FDeclaration->GetMessageFichiersIncorrects();
  }
  TInfosPublicationFichierEspaces* Fichier(const std::string& ANom) {
    TInfosPublicationFichierEspaces* fichier = nullptr;
    FDeclaration->GetFichier(ANom, fichier);
    return fichier;
  }

  TReglagesFichiersInternetEssai FReglages;
  TClientWebEssai FClient;
  std::unique_ptr<TDeclarationFichiersHttp> FDeclaration;
};

TEST_F(RegroupementsTest, NomDeRegroupementSelonLaCommande) {
  EXPECT_EQ(Fichier("Espace\\script\\Un.js")->Regroupement(), "js");
  EXPECT_EQ(Fichier("Espace\\script\\Librairie.js")->Regroupement(), "js");
  EXPECT_EQ(Fichier("Espace\\script\\Seul.js")->Regroupement(), "");
  EXPECT_EQ(Fichier("Espace\\css\\Style.css")->Regroupement(), "");
}

TEST_F(RegroupementsTest, PublicationSelonLeRegroupementDesScripts) {
  TInfosPublicationFichierEspaces* fichier = nullptr;
  EXPECT_TRUE(FDeclaration->GetFichier("Espace\\script\\Librairie.js", fichier));
  EXPECT_FALSE(FDeclaration->GetFichier("Espace\\script\\Un.js", fichier));
  EXPECT_NE(fichier, nullptr);
  OptionsCommunProduitsFichiersInternet().ActiverRegroupementJS = false;
  EXPECT_FALSE(FDeclaration->GetFichier("Espace\\script\\Librairie.js", fichier));
  EXPECT_TRUE(FDeclaration->GetFichier("Espace\\script\\Un.js", fichier));
  EXPECT_EQ(Texte(FDeclaration->GetStreamFichier("Espace\\script\\Un.js", 2)), "function un() {}");
}

TEST_F(RegroupementsTest, ContenuEtValeurDuRegroupementParEspace) {
  EXPECT_EQ(Texte(FDeclaration->GetStreamFichier("Espace\\script\\Librairie.js", 1)),
            "function un() {}\r\nfunction deux() {}\r\n");
  EXPECT_EQ(Texte(FDeclaration->GetStreamFichier("Espace\\script\\Librairie.js", 2)),
            "function un() {}\r\n");
  std::string un = ValeurControleEssai("function un() {}");
  std::string deux = ValeurControleEssai("function deux() {}");
  TInfosPublicationFichierEspaces& librairie = *Fichier("Espace\\script\\Librairie.js");
  EXPECT_EQ(FDeclaration->GetCRC32Fichier(librairie, 1),
            TProtectionCRCFichierRessource::CalculerCRC32Protege(
                TMethodesMathematique::Crc32(un + deux)));
  EXPECT_EQ(FDeclaration->GetCRC32Fichier(librairie, 2),
            TProtectionCRCFichierRessource::CalculerCRC32Protege(TMethodesMathematique::Crc32(un)));
  // A script not minified ends with ";" inside a bundle.
  EXPECT_EQ(Texte(FDeclaration->GetStreamFichier("Espace\\script\\Externe.js", 1)), "brut();\r\n");
}

TEST_F(RegroupementsTest, RegroupementSansMembreEstVideDeValeurCelleDuCRCNul) {
  TInfosPublicationFichierEspaces& vide = *Fichier("Espace\\script\\Vide.js");
  EXPECT_EQ(Texte(FDeclaration->GetStreamFichier("Espace\\script\\Vide.js", 1)), "");
  EXPECT_EQ(FDeclaration->GetCRC32Fichier(vide, 1),
            TProtectionCRCFichierRessource::CalculerCRC32Protege(0));
}

TEST_F(RegroupementsTest, ModeStrictSaufPourLesScriptsNonOffusques) {
  OptionsCommunProduitsFichiersInternet().ActiverStrictMode = true;
  EXPECT_EQ(Texte(FDeclaration->GetStreamFichier("Espace\\script\\Seul.js", 1)),
            "\"use strict\";\r\nfunction seul() {}");
  EXPECT_EQ(Texte(FDeclaration->GetStreamFichier("Espace\\script\\Externe.js", 1)), "brut();\r\n");
  EXPECT_EQ(Texte(FDeclaration->GetStreamFichier("Espace\\css\\Style.css", 1)), "body {}");
}

TEST_F(RegroupementsTest, BalisesDUnEspaceAvecLeurSegmentDeVersion) {
  std::string balises = FDeclaration->ComposeCssEtScriptDEspace(1, 1);
  TInfosPublicationFichierEspaces& librairie = *Fichier("Espace\\script\\Librairie.js");
  std::string attendu =
      "<script type=\"text/javascript\">\n"
      "var GOptionsMsgChargement = {etat:1,nbFichiersSources:5};\n"
      "var GTraductionsVeuillezPatienter =\"Veuillez patienter...\";\n"
      "var GTraductionsChargementSources =\"chargement...\";\n"
      "var GTraductionsParametres        =\"récupération des paramètres d'affichage\";\n"
      "</script> \n"
      "<script type=\"text/javascript\">GMessageInformatifChargement.Progresser "
      "(\"espace/script/librairie.js\");</script>"
      "<script type=\"text/javascript\" src=\"E_1_C_" +
      FDeclaration->GetCRC32Fichier(librairie, 1) +
      "/espace/script/librairie.js\"></script>\r\n"
      "<script type=\"text/javascript\">GMessageInformatifChargement.Progresser "
      "(\"espace/script/seul.js\");</script>"
      "<script type=\"text/javascript\" src=\"E_1_C_" +
      ValeurControleEssai("function seul() {}") + "/espace/script/seul.js\"></script>\r\n";
  ASSERT_EQ(balises.substr(0, attendu.size()), attendu);
  // Two more bundles, then the style sheet without progress call.
  EXPECT_TRUE(balises.ends_with(
      "</script>\r\n<link rel=\"stylesheet\" type=\"text/css\" href=\"E_1_C_" +
      ValeurControleEssai("body {}") + "/espace/css/style.css\" media=\"print\"/>\r\n"))
      << balises;
}

TEST_F(RegroupementsTest, ListeDesScriptsDUnEspaceSansLesRegroupements) {
  EXPECT_EQ(FDeclaration->GetListeFichiersJs(1),
            (std::set<std::string>{"Brut", "Deux", "Seul", "Un"}));
  EXPECT_EQ(FDeclaration->GetListeFichiersJs(2), (std::set<std::string>{"Brut", "Seul", "Un"}));
}

}  // namespace
}  // namespace calvane

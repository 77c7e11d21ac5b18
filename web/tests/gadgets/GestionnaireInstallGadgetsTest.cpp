/*
 * Drives the manager that builds the gadget packages, from the declaration list down to the zip on
 * disk. A test puts XML definitions into a map of resources, adds them to the list with Declarer,
 * and lets Creer build a manager that reads both through a callback; Paquet then generates a
 * package and reads the archive back. The list must be complete before Creer, which loads it,
 * whereas a missing definition is noticed later, when a version or a package is asked for.
 * Failures show as exceptions, or as texts kept in the journal and the notifications.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "foundation/texte/Ressources.h"
#include "http/cryptage/HttpCryptage.h"
#include "platform/zip/ArchiveZip.h"
#include "sessions/cryptage/CryptageInternet.h"
#include "web/gadgets/GestionnaireInstallGadgets.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

const char* const KCleGadgetEssai = "0123456789ABCDEF";

// A manager over resources held in memory, a journal and a notifier that keep what they get.
class GadgetsEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder bears the test's name so that cases run in parallel do not share one; it is
    // emptied first, as an interrupted run skips TearDown.
    FDossier = fs::temp_directory_path() /
               ("calvane-gadgets-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
    // Supplies what a definition leaves out: one with just a name and a version still gets this
    // namespace, author, description and icon.
    FRessources["ManifesteDefault"] =
        "<Manifeste><name>Nom gadget a definir</name><namespace>Quelm Sorbalint</namespace>"
        "<version>1.1.1</version><author name=\"Quelm Sorbalint\"><info url=\"\" text=\"\"/>"
        "<logo src=\"images/LogoQuelm.png\"/></author>"
        "<description>Description gadget a definir</description>"
        "<icon src=\"images/LogoGadget.png\"/><hosts/></Manifeste>";
  }
  void TearDown() override { fs::remove_all(FDossier); }

  // The callbacks capture the fixture and Cryptage points to its member, so the manager must not
  // outlive the test. The list is loaded here: a gadget added with Declarer afterwards needs a new
  // declaration to be taken in.
  std::unique_ptr<TGestionnaireInstallGadgets> Creer() {
    TContexteInstallGadgets contexte;
    contexte.DossierProgramme = FDossier.string();
    contexte.VersionApplication = "2026.0.1";
    contexte.CleGadget = KCleGadgetEssai;
    contexte.AdresseSiteProduit = "https://www.quelm.example";
    contexte.Cryptage = &FCryptage;
    contexte.LireRessource = [this](const std::string& ANom, std::string& AOctets) {
      auto trouve = FRessources.find(ANom);
      if (trouve == FRessources.end()) return false;
      AOctets = trouve->second;
      return true;
    };
    contexte.JournalAdmin = [this](const std::string& AGenre, int ANiveau,
                                   const std::string& ATexte) {
      FJournal.push_back(AGenre + "/" + std::to_string(ANiveau) + "/" + ATexte);
    };
    contexte.NotifieurMessagesServeur = [this](const std::string& ATexte) {
      FNotifications.push_back(ATexte);
    };
    auto gestionnaire = std::make_unique<TGestionnaireInstallGadgets>(std::move(contexte));
    gestionnaire->DeclarationInstallGadgets();
    return gestionnaire;
  }

  // Inserts before the closing tag of Liste, which is 8 characters long: the empty list has 15
  // characters, so the first gadget goes in at 7. Later ones follow it, and the list keeps the
  // order of the calls. ADefinition is the name of the resource that holds the definition, not its
  // text.
  void Declarer(const std::string& ANumero, const std::string& ADefinition,
                const std::string& AEspace = "Eleve") {
    std::string& declaration = FRessources["ListeFichiersInstallGadgets"];
    if (declaration.empty()) declaration = "<Liste></Liste>";
    declaration.insert(declaration.size() - 8,
                       "<Gadget><numero>" + ANumero + "</numero><description>" + ADefinition +
                           "</description><espace>" + AEspace + "</espace></Gadget>");
  }

  // Checks that a stream came back, then reads the archive from disk, so the cases judge the file
  // and not the stream. The user is number 4711 in the pupils' space; the script test looks for
  // that number.
  std::vector<TEntreeZip> Paquet(TGestionnaireInstallGadgets& AGestionnaire, TypeHttpGadget AGenre,
                                 const std::string& ANom = "Léa D'Arc") {
    std::string fichier =
        TGestionnaireInstallGadgets::NommerFichierInstallGadget(AGenre, "eleve") + ".zip";
    auto flux = AGestionnaire.GenererFichierGadget("ecole.example:8080", ANom, 4711, Espace_Eleve,
                                                   AGenre, fichier);
    EXPECT_TRUE(flux);
    return LireArchiveZip(AGestionnaire.CheminFichierGadget(fichier));
  }

  // Points into AEntrees, which must outlive the result; null when the name is absent, hence the
  // ASSERT_TRUE before a caller dereferences it.
  static const TEntreeZip* Entree(const std::vector<TEntreeZip>& AEntrees,
                                  const std::string& ANom) {
    for (const TEntreeZip& entree : AEntrees)
      if (entree.Nom == ANom) return &entree;
    return nullptr;
  }

  fs::path FDossier;
  std::map<std::string, std::string> FRessources;
  std::vector<std::string> FJournal;
  std::vector<std::string> FNotifications;
  TCryptageInternetEspaces FCryptage;
};

TEST_F(GadgetsEssai, ShippedResourcesOfferTheHomeworkAndDayGadgetsToPupils) {
  // The context below has no LireRessource: the manager then relies on the module's resources, so
  // they must be registered before the declaration.
  EnregistrerRessourcesGadgets(TRessources::ModulePrincipal());
  TContexteInstallGadgets contexte;
  contexte.DossierProgramme = FDossier.string();
  contexte.Cryptage = &FCryptage;
  contexte.CleGadget = KCleGadgetEssai;
  TGestionnaireInstallGadgets gestionnaire(std::move(contexte));
  gestionnaire.DeclarationInstallGadgets();
  ASSERT_EQ(gestionnaire.Gadgets().size(), 2u);
  EXPECT_EQ(gestionnaire.Gadgets()[0]->FGadget, HttpGadget_CahierDeTextes_Eleves);
  EXPECT_EQ(gestionnaire.Gadgets()[0]->FFichierAssocie, "Gadgets_CahierDeTexte");
  EXPECT_EQ(gestionnaire.Gadgets()[1]->FGadget, HttpGadget_InfosDuJour_Eleves);
  EXPECT_EQ(gestionnaire.Gadgets()[1]->FNumero, 2u);
  EXPECT_EQ(gestionnaire.Gadgets()[1]->FEspace, 3u);
  EXPECT_EQ(gestionnaire.GetVersionRecent(HttpGadget_CahierDeTextes_Eleves), "1.2.2");
  EXPECT_EQ(gestionnaire.GetVersionRecent(HttpGadget_InfosDuJour_Eleves), "1.0.0");

  auto entrees = Paquet(gestionnaire, HttpGadget_CahierDeTextes_Eleves);
  std::vector<std::string> noms;
  for (const TEntreeZip& entree : entrees) {
    noms.push_back(entree.Nom);
    EXPECT_TRUE(entree.Compresse) << entree.Nom;
  }
  EXPECT_EQ(noms, (std::vector<std::string>{"gadget.xml", "Principal.html", "flyout.html",
                                            "settings.html", "js/ParametresSysteme.js"}));
}

TEST_F(GadgetsEssai, ManifestIsUsAsciiWithTheUsersNameAndTheSidebarHost) {
  FRessources["Def"] =
      "<Gadget><Manifeste><name>Cahier de textes</name><version>1.2.2</version>"
      "<PageHtmlPrincipale>Principal.html</PageHtmlPrincipale></Manifeste>"
      "<Html><Nom>Principal.html</Nom><Titre>T</Titre></Html></Gadget>";
  Declarer("Gadget_CahierDeTextes_Eleves", "Def");
  auto gestionnaire = Creer();
  ASSERT_EQ(gestionnaire->Gadgets().size(), 1u);
  EXPECT_EQ(gestionnaire->GenererFichierManifeste(*gestionnaire->Gadgets()[0], "Zoé D'Arc"),
            "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\n"
            "<gadget>\n"
            "  <name>Cahier de textes de Zo&#233; D'Arc</name>\n"
            "  <namespace>Quelm Sorbalint</namespace>\n"
            "  <version>1.2.2</version>\n"
            "  <author name=\"Quelm Sorbalint\">\n"
            "    <info url=\"https://www.quelm.example\" text=\"https://www.quelm.example\"/>\n"
            "    <logo src=\"images/LogoQuelm.png\"/>\n"
            "  </author>\n"
            "  <copyright>&#169; 2026.0.1</copyright>\n"
            "  <description>Description gadget a definir</description>\n"
            "  <icons>\n"
            "    <icon src=\"images/LogoGadget.png\"/>\n"
            "  </icons>\n"
            "  <hosts>\n"
            "    <host name=\"sidebar\">\n"
            "      <base type=\"HTML\" apiVersion=\"1.0.0\" src=\"Principal.html\"/>\n"
            "      <permissions>Full</permissions>\n"
            "      <platform minPlatformVersion=\"0.3\"/>\n"
            "    </host>\n"
            "  </hosts>\n"
            "</gadget>\n");
}

TEST_F(GadgetsEssai, PageReferencesStyleSheetsAndScriptsButNotOtherImports) {
  FRessources["Def"] =
      "<Gadget><Html><Nom>Principal.html</Nom><Titre>Agenda</Titre>"
      "<MethodeDemarrage>Demarrer</MethodeDemarrage><ClassBody>Fond</ClassBody>"
      "<Import><F src=\"css\" destination=\"css/style.css\"/><F src=\"js\" "
      "destination=\"js/a.js\"/>"
      "<F src=\"txt\" destination=\"lisez.txt\"/><F src=\"js\" destination=\"js/a.js\"/></Import>"
      "</Html></Gadget>";
  Declarer("Gadget_InfosDuJour_Eleves", "Def");
  auto gestionnaire = Creer();
  ASSERT_EQ(gestionnaire->Gadgets().size(), 1u);
  // css/style.css becomes a link and js/a.js a script, once although it is imported twice;
  // lisez.txt is left out. The parameters script precedes the imported ones, which can therefore
  // use the function it defines. The three sources do not exist in FRessources: building the page
  // looks at the destinations without reading the files.
  EXPECT_EQ(gestionnaire->GenererPageHTML(*gestionnaire->Gadgets()[0], 0),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<html>\n"
            "  <head>\n"
            "    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\n"
            "    <title>Agenda</title>\n"
            "    <script src=\"js/ParametresSysteme.js\" language=\"Javascript\"></script>\n"
            "    <link href=\"css/style.css\" rel=\"stylesheet\" type=\"text/css\"/>\n"
            "    <script src=\"js/a.js\" language=\"Javascript\"></script>\n"
            "  </head>\n"
            "  <body onload=\"Demarrer()\" class=\"Fond\"></body>\n"
            "</html>\n");
}

TEST_F(GadgetsEssai, ImportsAreWrittenOnceAndReadFromTheirResource) {
  // The logo is imported twice and lisez.txt by two pages, yet each gives one entry. An import
  // without src is skipped instead of failing, and the backslash of a destination becomes a slash
  // in the archive.
  FRessources["Def"] =
      "<Gadget><Import><F src=\"logo\" destination=\"images\\LogoGadget.png\"/>"
      "<F src=\"logo\" destination=\"images\\LogoGadget.png\"/><F destination=\"sans-source\"/>"
      "</Import>"
      "<Html><Nom>a.html</Nom><Import><F src=\"txt\" destination=\"lisez.txt\"/></Import></Html>"
      "<Html><Nom>b.html</Nom><Import><F src=\"txt\" destination=\"lisez.txt\"/></Import></Html>"
      "</Gadget>";
  // The length 10 is needed because the bytes include a zero: built from the literal alone, the
  // string would stop after 8.
  FRessources["logo"] = std::string("\x89PNG\r\n\x1a\n\0\1", 10);
  FRessources["txt"] = "texte";
  Declarer("Gadget_CahierDeTextes_Eleves", "Def");
  auto gestionnaire = Creer();
  auto entrees = Paquet(*gestionnaire, HttpGadget_CahierDeTextes_Eleves);
  std::vector<std::string> noms;
  for (const TEntreeZip& entree : entrees) noms.push_back(entree.Nom);
  // Manifest first, then the pages in the order of the definition, the script, and the imports
  // last, those of the gadget before those of its pages.
  EXPECT_EQ(noms,
            (std::vector<std::string>{"gadget.xml", "a.html", "b.html", "js/ParametresSysteme.js",
                                      "images/LogoGadget.png", "lisez.txt"}));
  ASSERT_TRUE(Entree(entrees, "images/LogoGadget.png"));
  EXPECT_EQ(Entree(entrees, "images/LogoGadget.png")->Octets, FRessources["logo"]);
  ASSERT_TRUE(Entree(entrees, "a.html"));
  EXPECT_EQ(Entree(entrees, "a.html")->Octets.find("lisez.txt"), std::string::npos);
}

TEST_F(GadgetsEssai, SystemParametersScriptIsCrLfWithEscapedNamesAndEncipheredNumbers) {
  FRessources["Def"] = "<Gadget/>";
  Declarer("Gadget_InfosDuJour_Eleves", "Def");
  auto gestionnaire = Creer();
  // The name gathers what could end or break a script string: an apostrophe, double quotes, a
  // backslash and a line break, plus an é that must pass unchanged.
  auto entrees = Paquet(*gestionnaire, HttpGadget_InfosDuJour_Eleves, "Léa D'Arc \"x\"\\\n");
  const TEntreeZip* script = Entree(entrees, "js/ParametresSysteme.js");
  ASSERT_TRUE(script);
  const std::string& texte = script->Octets;
  ASSERT_GE(texte.size(), 3u);
  EXPECT_NE(texte.substr(0, 3), "\xEF\xBB\xBF");
  // Lines: the opening, six values, the closing brace without line break.
  std::vector<std::string> lignes;
  size_t debut = 0;
  // Cuts at each CR LF and moves past its 2 characters; debut ends on the text after the last one,
  // the closing brace. Seven lines thus mean seven breaks, and a lone LF left inside a line is
  // caught by the loop below.
  for (size_t fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    lignes.push_back(texte.substr(debut, fin - debut));
  EXPECT_EQ(texte.substr(debut), "}");
  ASSERT_EQ(lignes.size(), 7u);
  for (const std::string& ligne : lignes) EXPECT_EQ(ligne.find('\n'), std::string::npos);
  EXPECT_EQ(lignes[0], "function ObjetParametresSysteme(){");
  EXPECT_EQ(lignes[1], "this.URL = 'ecole.example:8080';");
  EXPECT_EQ(lignes[5], "this.PrenomUtilisateur = 'Léa D\\'Arc \\\"x\\\"\\\\\\n';");
  EXPECT_EQ(lignes[6], "this.VersionApplication = '2026.0.1';");

  struct CasChiffre {
    size_t Ligne;
    const char* Debut;
    const char* Valeur;
  };
  // Kind 1, user 4711 and space 3 must come back by deciphering with the installation's key, and
  // not with another one; the enciphered text itself is not compared.
  const CasChiffre cas[] = {{2, "this.GenreGadget = \"", "1"},
                            {3, "this.NumeroUtilisateur = \"", "4711"},
                            {4, "this.GenreEspace = \"", "3"}};
  for (const CasChiffre& c : cas) {
    const std::string& ligne = lignes[c.Ligne];
    ASSERT_EQ(ligne.rfind(c.Debut, 0), 0u) << ligne;
    ASSERT_EQ(ligne.substr(ligne.size() - 2), "\";") << ligne;
    std::string chiffre =
        ligne.substr(std::string(c.Debut).size(), ligne.size() - std::string(c.Debut).size() - 2);
    EXPECT_EQ(THttpCryptage::DecrypterDonneesGadget(chiffre, KCleGadgetEssai, FCryptage), c.Valeur);
    EXPECT_NE(THttpCryptage::DecrypterDonneesGadget(chiffre, "FEDCBA9876543210", FCryptage),
              c.Valeur);
  }
}

TEST_F(GadgetsEssai, UserNumberIsWrittenOnlyForThePupilsSpace) {
  FRessources["Def"] = "<Gadget/>";
  Declarer("Gadget_InfosDuJour_Eleves", "Def");
  auto gestionnaire = Creer();
  // For a parent the field is still there and enciphered, but holds 0 in place of 4711.
  for (auto [espace, attendu] : {std::pair{Espace_Eleve, "4711"}, std::pair{Espace_Parent, "0"}}) {
    std::string script = gestionnaire->GenererParametresSysteme("h", "n", 4711, espace,
                                                                HttpGadget_InfosDuJour_Eleves);
    const std::string debut = "this.NumeroUtilisateur = \"";
    size_t position = script.find(debut) + debut.size();
    std::string chiffre = script.substr(position, script.find('"', position) - position);
    EXPECT_EQ(THttpCryptage::DecrypterDonneesGadget(chiffre, KCleGadgetEssai, FCryptage), attendu);
  }
}

TEST_F(GadgetsEssai, DeclaredKindsAndSpacesFollowTheirTexts) {
  struct Cas {
    const char* Numero;
    const char* Espace;
    TypeHttpGadget Genre;
    uint32_t NumeroEspace;
  };
  // Gadget_Inconnu, an empty text and the lower-case spelling fall back on the homework kind, so
  // the comparison is exact as to case; an unknown space gives 0 and the gadget is kept.
  const Cas cas[] = {
      {"Gadget_InfosDuJour_Eleves", "Eleve", HttpGadget_InfosDuJour_Eleves, 3},
      {"Gadget_CahierDeTextes_Eleves", "Parent", HttpGadget_CahierDeTextes_Eleves, 2},
      {"Gadget_Inconnu", "Professeur", HttpGadget_CahierDeTextes_Eleves, 1},
      {"", "Academie", HttpGadget_CahierDeTextes_Eleves, 5},
      {"gadget_infosdujour_eleves", "Entreprise", HttpGadget_CahierDeTextes_Eleves, 4},
      {"Gadget_InfosDuJour_Eleves", "Ailleurs", HttpGadget_InfosDuJour_Eleves, 0}};
  for (const Cas& c : cas) Declarer(c.Numero, "Def", c.Espace);
  // "Def" is not among the resources: declaring the gadgets must succeed without their
  // definitions.
  auto gestionnaire = Creer();
  ASSERT_EQ(gestionnaire->Gadgets().size(), std::size(cas));
  for (size_t i = 0; i < std::size(cas); ++i) {
    EXPECT_EQ(gestionnaire->Gadgets()[i]->FGadget, cas[i].Genre) << i;
    EXPECT_EQ(gestionnaire->Gadgets()[i]->FEspace, cas[i].NumeroEspace) << i;
    EXPECT_EQ(gestionnaire->Gadgets()[i]->FNumero, i + 1);
  }
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(GadgetsEssai, VersionIsThatOfTheLastGadgetOfTheKindAndEmptyWhenNone) {
  FRessources["V1"] = "<Gadget><Manifeste><version>1.0</version></Manifeste></Gadget>";
  FRessources["V2"] = "<Gadget><Manifeste><version>2.0</version></Manifeste></Gadget>";
  Declarer("Gadget_CahierDeTextes_Eleves", "V1");
  Declarer("Gadget_CahierDeTextes_Eleves", "V2");
  auto gestionnaire = Creer();
  // V2, declared after V1 for the same kind, decides. A kind that was not declared gives an empty
  // text, unlike a declared one whose definition is missing, which throws.
  EXPECT_EQ(gestionnaire->GetVersionRecent(HttpGadget_CahierDeTextes_Eleves), "2.0");
  EXPECT_EQ(gestionnaire->GetVersionRecent(HttpGadget_InfosDuJour_Eleves), "");
}

TEST_F(GadgetsEssai, MissingOrMalformedDeclarationIsReportedAndOffersNothing) {
  // Absent, cut short and empty: the null pointer stands for a resource that is not there at all,
  // which differs from one present with no text.
  const char* const declarations[] = {nullptr, "<Liste><Gadget>", ""};
  for (const char* declaration : declarations) {
    FRessources.erase("ListeFichiersInstallGadgets");
    if (declaration) FRessources["ListeFichiersInstallGadgets"] = declaration;
    FJournal.clear();
    FNotifications.clear();
    auto gestionnaire = Creer();
    EXPECT_TRUE(gestionnaire->Gadgets().empty());
    const std::string message =
        "Certains fichiers sont manquants - Veuillez procéder à une réinstallation de "
        "l'application.";
    EXPECT_EQ(FJournal, std::vector<std::string>{"HIST/2/" + message});
    EXPECT_EQ(FNotifications, std::vector<std::string>{message});
  }
  // A missing default manifest also makes the declaration fail.
  Declarer("Gadget_CahierDeTextes_Eleves", "Def");
  // The last turn left the list empty, so Declarer has just started a well-formed one; the missing
  // manifest is then the sole cause of the failure.
  FRessources.erase("ManifesteDefault");
  FJournal.clear();
  EXPECT_TRUE(Creer()->Gadgets().empty());
  EXPECT_EQ(FJournal.size(), 1u);
}

TEST_F(GadgetsEssai, DefinitionNamingAMissingResourceFailsThePackage) {
  FRessources["Def"] =
      "<Gadget><Import><F src=\"absent\" destination=\"x.png\"/></Import></Gadget>";
  Declarer("Gadget_CahierDeTextes_Eleves", "Def");
  Declarer("Gadget_InfosDuJour_Eleves", "Inexistante");
  auto gestionnaire = Creer();
  // Both gadgets are declared although one lacks an import and the other its definition; the error
  // comes out when the package or the version is asked for.
  ASSERT_EQ(gestionnaire->Gadgets().size(), 2u);
  EXPECT_THROW(
      gestionnaire->GenererFichierGadget(
          "h", "n", 1, Espace_Eleve, HttpGadget_CahierDeTextes_Eleves, "Telechargements\\a.zip"),
      Exception);
  EXPECT_THROW(gestionnaire->GetVersionRecent(HttpGadget_InfosDuJour_Eleves), Exception);
}

TEST_F(GadgetsEssai, TooManyPagesIsAnError) {
  std::string definition = "<Gadget>";
  // The bound is inclusive, which makes KNombrePagesMax + 1 pages, one over the limit.
  for (size_t i = 0; i <= TGestionnaireInstallGadgets::KNombrePagesMax; ++i)
    definition += "<Html><Nom>p" + std::to_string(i) + ".html</Nom></Html>";
  FRessources["Def"] = definition + "</Gadget>";
  Declarer("Gadget_CahierDeTextes_Eleves", "Def");
  auto gestionnaire = Creer();
  EXPECT_THROW(gestionnaire->GetVersionRecent(HttpGadget_CahierDeTextes_Eleves), Exception);
}

TEST(NommerFichierInstallGadget, UserNameCannotLeaveTheDownloadFolder) {
  struct Cas {
    TypeHttpGadget Genre;
    const char* Nom;
    const char* Attendu;
  };
  // Slashes, backslashes and pairs of dots vanish, while a single dot stays, as in "J.-P.". The
  // case ".../..." shows why separators must go first: dropping pairs first would leave "./.", and
  // then ".." once the slash is gone; without the slash the six dots make three pairs and nothing
  // remains. A kind outside the two known ones gives an empty name, without the folder either.
  const Cas cas[] = {
      {HttpGadget_CahierDeTextes_Eleves, "Jean", "Telechargements\\CahierDeTextes_Jean"},
      {HttpGadget_InfosDuJour_Eleves, "Jean", "Telechargements\\InfosDuJour_Jean"},
      {HttpGadget_CahierDeTextes_Eleves, "../../etc/passwd",
       "Telechargements\\CahierDeTextes_etcpasswd"},
      {HttpGadget_CahierDeTextes_Eleves, "..\\..\\x", "Telechargements\\CahierDeTextes_x"},
      {HttpGadget_CahierDeTextes_Eleves, ".../...", "Telechargements\\CahierDeTextes_"},
      {HttpGadget_CahierDeTextes_Eleves, "a..b", "Telechargements\\CahierDeTextes_ab"},
      {HttpGadget_CahierDeTextes_Eleves, "J.-P. D'Arc",
       "Telechargements\\CahierDeTextes_J.-P. D'Arc"},
      {static_cast<TypeHttpGadget>(2), "Jean", ""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TGestionnaireInstallGadgets::NommerFichierInstallGadget(c.Genre, c.Nom), c.Attendu)
        << c.Nom;
}

TEST_F(GadgetsEssai, PackageFileStaysInsideThePublicationFolder) {
  auto gestionnaire = Creer();
  // The name is written with a backslash, yet its parent must be this folder under wwwroot: the
  // manager has to turn the separator into the platform's own.
  const fs::path telechargements = (FDossier / "wwwroot" / "Telechargements").lexically_normal();
  std::string nom = TGestionnaireInstallGadgets::NommerFichierInstallGadget(
                        HttpGadget_CahierDeTextes_Eleves, "../../../tmp/x") +
                    ".zip";
  EXPECT_EQ(fs::path(gestionnaire->CheminFichierGadget(nom)).parent_path(), telechargements);
  // Climbing out is tried with both separators. Joining an absolute path with fs::path would
  // discard the base folder, and the empty name or "Telechargements/.." would designate a folder
  // instead of a file; these must throw too.
  for (const char* hors : {"..\\..\\x.zip", "../x.zip", "/etc/x.zip", "", "Telechargements/.."})
    EXPECT_THROW(gestionnaire->CheminFichierGadget(hors), Exception) << hors;
}

TEST_F(GadgetsEssai, PackageReplacesAnOldFileAndIsOpenedReadOnly) {
  FRessources["Def"] = "<Gadget/>";
  Declarer("Gadget_CahierDeTextes_Eleves", "Def");
  auto gestionnaire = Creer();
  std::string chemin = gestionnaire->CheminFichierGadget("Telechargements\\p.zip");
  fs::create_directories(fs::path(chemin).parent_path());
  {
    std::FILE* ancien = std::fopen(chemin.c_str(), "wb");
    std::fputs("ancien contenu", ancien);
    std::fclose(ancien);
  }
  auto flux = gestionnaire->GenererFichierGadget(
      "h", "n", 1, Espace_Eleve, HttpGadget_CahierDeTextes_Eleves, "Telechargements\\p.zip");
  ASSERT_TRUE(flux);
  std::string octets(static_cast<size_t>(flux->Size()), '\0');
  EXPECT_EQ(flux->Read(octets.data(), static_cast<int64_t>(octets.size())),
            static_cast<int64_t>(octets.size()));
  // These four bytes open a zip entry, so the old text is gone from the start of the file.
  EXPECT_EQ(octets.substr(0, 4), std::string("PK\x03\x04", 4));
  // An empty definition still yields the manifest and the parameters script.
  EXPECT_EQ(LireArchiveZip(chemin).size(), 2u);
  // A write on this stream gives 0 or less, and the file size below confirms that nothing was
  // added.
  EXPECT_LE(flux->Write("x", 1), 0);
  EXPECT_EQ(fs::file_size(chemin), octets.size());
}

}  // namespace
}  // namespace calvane

/*
 * Checks how the settings object loads, searches and saves an XML file, driving it through real
 * files in a temporary folder. The fixture writes a file, opens a new settings object on it, then
 * inspects both the object and the disk. Files that do not parse are set aside under a new name
 * and replaced by an empty root, while a path that cannot be read at all blocks saving. Other
 * tests cover section lookup with a fallback to default values, the version attribute, the lock
 * shared by paths that differ only in case, and the default path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/processus/Processus.h"
#include "shared/application/PersistanceParametresApplicatif.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Stands in for the source of default settings and counts how often each of its two methods is
// called, so tests can tell whether a section came from the file or from the defaults.
class TRecuperateurEssai : public TObjetInterfacable, public virtual IRecuperateurConfiguration {
  CALVANE_INTERFACES(TObjetInterfacable, IRecuperateurConfiguration)
 public:
  void ApresSauvegarde(const TDocumentXml&) override {
    ++Sauvegardes;
    // Thrown after the counter has moved, so a test can see both that the call took place and that
    // Sauver still returned true.
    throw Exception("ignorée");
  }
  bool GetDocumentDefauts(TDocumentXml& ADocument) override {
    ++Demandes;
    // The default document holds SECURITE alone, at version 3; a lookup of any other section
    // absent from the file must therefore fail.
    ADocument = TDocumentXml::Charger("<ROOT><SECURITE VERSION=\"3\"/></ROOT>");
    return true;
  }
  int Sauvegardes = 0;
  int Demandes = 0;
};

// Gives each test its own folder, holding the settings file and a "verrous" subfolder for the
// locks. The settings file itself is not created here, so a test that skips Ecrire starts without
// one.
class ParametresTest : public testing::Test {
 protected:
  void SetUp() override {
    // A parametrised case's name holds a slash: kept, it would make a folder
    // inside a folder that the tear-down leaves behind.
    std::string cas = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(cas.begin(), cas.end(), '/', '-');
    // The process number and the test name together keep test processes running at the same time
    // out of each other's folders.
    FDossier = fs::temp_directory_path() /
               ("parametres-" + std::to_string(IdentifiantProcessus()) + "-" + cas);
    fs::create_directories(FDossier / "verrous");
    FFichier = (FDossier / "config.xcfg").string();
  }
  void TearDown() override { fs::remove_all(FDossier); }

  // Each call builds a new object on the path, so opening the same file a second time shows what
  // was really written rather than what the first object holds in memory.
  TRef<TPersistanceParametresApplicatif> Ouvrir(const std::string& AChemin,
                                                TRef<IRecuperateurConfiguration> ARecup = {}) {
    return Creer<TPersistanceParametresApplicatif>(AChemin, ARecup,
                                                   (FDossier / "verrous").string());
  }
  // The stream is a temporary destroyed at the end of the statement, which flushes and closes the
  // file before the test opens it.
  void Ecrire(const std::string& ATexte) { std::ofstream(FFichier) << ATexte; }
  std::string Lire(const fs::path& AChemin) {
    std::ifstream fichier(AChemin);
    std::stringstream texte;
    texte << fichier.rdbuf();
    return texte.str();
  }
  // Lists the copies set aside, recognised by the prefix "config.xcfg.illisible-"; what follows
  // the prefix is left open because the tests do not fix it.
  std::vector<fs::path> MisDeCote() {
    std::vector<fs::path> fichiers;
    for (const auto& entree : fs::directory_iterator(FDossier))
      if (entree.path().filename().string().starts_with("config.xcfg.illisible-"))
        fichiers.push_back(entree.path());
    return fichiers;
  }

  fs::path FDossier;
  std::string FFichier;
};

TEST_F(ParametresTest, AMissingFileGivesAnEmptyRootCreatedWithItsFoldersAtTheFirstSave) {
  const std::string chemin = (FDossier / "a" / "b" / "config.xcfg").string();
  auto parametres = Ouvrir(chemin);
  EXPECT_EQ(parametres->GetRacine().Nom(), "ROOT");
  EXPECT_EQ(parametres->GetRacine().NombreFils(), 0u);
  // Opening alone writes nothing: the file and its missing parent folders "a/b" appear only with
  // Sauver.
  EXPECT_FALSE(fs::exists(chemin));
  EXPECT_TRUE(parametres->Sauver());
  const std::string texte = Lire(chemin);
  EXPECT_NE(texte.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), std::string::npos);
  EXPECT_NE(texte.find("<ROOT"), std::string::npos);
}

TEST_F(ParametresTest, ALowerCaseRootIsAccepted) {
  Ecrire("<root><SECURITE/></root>");
  auto parametres = Ouvrir(FFichier);
  EXPECT_EQ(parametres->GetRacine().Nom(), "root");
  EXPECT_TRUE(parametres->CompteRendu().empty());
}

// One unusable content: Nom labels the case, Contenu is written to the file, and Compte is the
// expected start of the load report.
struct TCasIllisible {
  const char* Nom;
  const char* Contenu;
  const char* Compte;
};

class IllisibleTest : public ParametresTest, public testing::WithParamInterface<TCasIllisible> {};

TEST_P(IllisibleTest, AnUnreadableFileIsRenamedAsideNotDeleted) {
  Ecrire(GetParam().Contenu);
  auto parametres = Ouvrir(FFichier);
  EXPECT_EQ(parametres->GetRacine().Nom(), "ROOT");
  EXPECT_FALSE(fs::exists(FFichier));
  const auto aCote = MisDeCote();
  ASSERT_EQ(aCote.size(), 1u);
  // The copy must match the original text exactly, including the empty file, so nothing the user
  // had is lost.
  EXPECT_EQ(Lire(aCote[0]), GetParam().Contenu);
  EXPECT_TRUE(parametres->CompteRendu().starts_with(GetParam().Compte))
      << parametres->CompteRendu();
  // Once the bad file has been moved away, its path is free and saving works again, unlike the
  // case where reading itself fails.
  EXPECT_TRUE(parametres->Sauver());
  EXPECT_TRUE(fs::exists(FFichier));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, IllisibleTest,
    testing::Values(TCasIllisible{"RacineConfig", "<CONFIG><A/></CONFIG>", "root invalide"},
                    TCasIllisible{"PasDuXml", "ceci n'est pas <du XML", "Erreur Lecture"},
                    TCasIllisible{"Tronque", "<ROOT><SECURITE VERSION=\"2\">", "Erreur Lecture"},
                    TCasIllisible{"Vide", "", "Erreur Lecture"}),
    [](const testing::TestParamInfo<TCasIllisible>& AInfo) {
      return std::string(AInfo.param.Nom);
    });

TEST_F(ParametresTest, AFileThatCannotBeReadIsKeptAndNotOverwritten) {
  // A folder in place of the file: it exists but reading it fails.
  fs::create_directories(FFichier);
  auto parametres = Ouvrir(FFichier);
  EXPECT_EQ(parametres->GetRacine().Nom(), "ROOT");
  EXPECT_FALSE(parametres->CompteRendu().empty());
  // Saving is refused because the existing content was never read; writing the empty root would
  // destroy it.
  EXPECT_FALSE(parametres->Sauver());
  EXPECT_TRUE(fs::is_directory(FFichier));
  EXPECT_TRUE(MisDeCote().empty());
}

TEST_F(ParametresTest, SectionsComeFromTheFileOrElseFromTheDefaults) {
  // Three forms of version: absent and non-numeric both read as 1, while "4" reads as 4.
  Ecrire("<ROOT><PARAMETRESENT/><SMTP VERSION=\"x\"/><PUBLICATION VERSION=\"4\"/></ROOT>");
  auto recuperateur = Creer<TRecuperateurEssai>();
  auto parametres = Ouvrir(FFichier, recuperateur);
  TNoeudXml element;
  int32_t version = 0;
  bool defauts = true;
  ASSERT_TRUE(parametres->ChercherElement("PARAMETRESENT", element, version, defauts));
  EXPECT_EQ(version, 1);
  EXPECT_FALSE(defauts);
  ASSERT_TRUE(parametres->ChercherElement("SMTP", element, version, defauts));
  EXPECT_EQ(version, 1);
  ASSERT_TRUE(parametres->ChercherElement("PUBLICATION", element, version, defauts));
  EXPECT_EQ(version, 4);
  // Three sections found in the file have not caused a single request for the defaults.
  EXPECT_EQ(recuperateur->Demandes, 0);
  ASSERT_TRUE(parametres->ChercherElement("SECURITE", element, version, defauts));
  EXPECT_TRUE(defauts);
  EXPECT_EQ(version, 3);
  EXPECT_FALSE(parametres->ChercherElement("AUTRE", element, version, defauts));
  EXPECT_FALSE(element);
  // The failed search for AUTRE did not raise the count: the defaults requested for SECURITE
  // served again.
  EXPECT_EQ(recuperateur->Demandes, 1);
}

TEST_F(ParametresTest, ObtenirElementCreatesRecreatesAndSetsTheVersionUnlessZero) {
  Ecrire("<ROOT><SECURITE VERSION=\"2\"><LISTE/></SECURITE></ROOT>");
  auto parametres = Ouvrir(FFichier);
  TNoeudXml element;
  // Version 0 means "leave the attribute alone": the section keeps version 2 and its LISTE child.
  parametres->ObtenirElement("SECURITE", 0, element, false);
  EXPECT_EQ(element.Attribut("VERSION"), "2");
  EXPECT_EQ(element.NombreFils(), 1u);
  // With the last argument true the section is emptied and rebuilt, so LISTE disappears and the
  // version becomes 5.
  parametres->ObtenirElement("SECURITE", 5, element, true);
  EXPECT_EQ(element.Attribut("VERSION"), "5");
  EXPECT_EQ(element.NombreFils(), 0u);
  parametres->ObtenirElement("NOUVEAU", 0, element, false);
  EXPECT_FALSE(element.AttributPresent("VERSION"));
  // SECURITE was recreated in place of the old one, not beside it: with NOUVEAU that makes two
  // children, not three.
  EXPECT_EQ(parametres->GetRacine().NombreFils(), 2u);
}

TEST_F(ParametresTest, SavingKeepsTheSectionsAndIgnoresTheRecovererFailure) {
  auto recuperateur = Creer<TRecuperateurEssai>();
  auto parametres = Ouvrir(FFichier, recuperateur);
  TNoeudXml element;
  parametres->ObtenirElement("SECURITE", 2, element, false);
  EXPECT_TRUE(parametres->Sauver());
  EXPECT_EQ(recuperateur->Sauvegardes, 1);
  auto relu = Ouvrir(FFichier);
  int32_t version = 0;
  bool defauts = true;
  ASSERT_TRUE(relu->ChercherElement("SECURITE", element, version, defauts));
  EXPECT_EQ(version, 2);
  relu->Reinitialiser();
  // Read through a third object, the file has no sections left, so Reinitialiser changed the disk
  // as well as memory.
  EXPECT_EQ(Ouvrir(FFichier)->GetRacine().NombreFils(), 0u);
}

TEST_F(ParametresTest, TheVersionIsReadPartByPart) {
  Ecrire("<ROOT VERSION=\"1.2.30.4\"/>");
  TypeVersion version;
  Ouvrir(FFichier)->GetVersion(version);
  EXPECT_EQ(version.Numeros, (std::vector<uint8_t>{1, 2, 30, 4}));
  Ecrire("<ROOT VERSION=\"1.x.3\"/>");
  // A part that is not a number raises EConvertError here, whereas a section's bad version quietly
  // becomes 1.
  EXPECT_THROW(Ouvrir(FFichier)->GetVersion(version), EConvertError);
}

TEST_F(ParametresTest, TheLockNameDependsOnlyOnTheLoweredPath) {
  // The literal pins the exact name. Programs must compute the same one to exclude each other, so
  // a change in how it is derived would silently separate them.
  EXPECT_EQ(TPersistanceParametresApplicatif::NomMutex("/srv/calvane/config.xcfg"),
            "Global\\7551A67A9328D41F94C8CFED9276AEA5");
  EXPECT_EQ(TPersistanceParametresApplicatif::NomMutex("/SRV/Calvane/Config.XCFG"),
            TPersistanceParametresApplicatif::NomMutex("/srv/calvane/config.xcfg"));
}

TEST_F(ParametresTest, TwoPathsDifferingInCaseShareOneLockAndASaveWaitsBoundedly) {
  const std::string autreCasse = (FDossier / "CONFIG.XCFG").string();
  TVerrouNomme verrou((FDossier / "verrous").string(),
                      TPersistanceParametresApplicatif::NomMutex(autreCasse));
  auto parametres = Ouvrir(FFichier);
  // With no waiting time, the attempt made while the lock is held fails at once instead of slowing
  // the test.
  parametres->FDelaiVerrou = std::chrono::milliseconds(0);
  verrou.Acquerir();
  EXPECT_FALSE(parametres->Sauver());  // gives up after its bounded wait
  EXPECT_FALSE(fs::exists(FFichier));
  verrou.Liberer();
  EXPECT_TRUE(parametres->Sauver());
}

TEST_F(ParametresTest, ThePathDefaultsToTheProgramsWithTheExtensionXcfg) {
  const std::string programme = TPersistanceParametresApplicatif::CheminFichier("");
  // The program here is the test executable, so renaming that target changes the expected file
  // name.
  EXPECT_TRUE(programme.ends_with("/calvane_shared_tests.xcfg")) << programme;
  EXPECT_EQ(TPersistanceParametresApplicatif::CheminFichier("/srv/parametres/"),
            "/srv/parametres/calvane_shared_tests.xcfg");
  EXPECT_EQ(TPersistanceParametresApplicatif::CheminFichier("/srv/a.xcfg"), "/srv/a.xcfg");
}

}  // namespace
}  // namespace calvane

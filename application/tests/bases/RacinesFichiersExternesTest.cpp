/*
 * Checks which folder each numeric kind of external file gets, and which of those folders are
 * created on disk. The fixture builds folder settings under a temporary directory. The tests pass
 * them either straight to DeclarerRacinesFichiersExternes or through a server instantiator that
 * makes a whole base, then read the roots back from the TXiFichierExterne table. An optional
 * callback in the settings can name a configured folder for a kind, and an empty answer leaves the
 * default one. The last test needs no disk: it calls RepertoiresConfiguresFichiersPublies with a
 * callback and checks which kinds are asked for and which folders come back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "application/bases/ConfigurationFichierExterneServeurHttp.h"
#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/RacinesFichiersExternes.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class RacinesFichiersExternes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed and the current test's name are part of the folder name, so two tests of this
    // fixture do not work in the same directory.
    FDossier = fs::temp_directory_path() /
               ("racines_fichiers_externes_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left. Otherwise the is_directory checks could pass
    // on old folders.
    fs::remove_all(FDossier);
    // The data folder ends with a slash and the program folder does not. Neither is created here,
    // so a folder found later was made by the code under test.
    FDossiers.DossierDonnees = (FDossier / "Donnees").string() + "/";
    FDossiers.DossierProgramme = (FDossier / "Programme").string();
  }
  void TearDown() override { fs::remove_all(FDossier); }

  fs::path FDossier;
  // Passed by each test to the code under test. RepertoireConfigure stays unset unless the test
  // assigns it, which it must do before handing the settings over.
  TDossiersFichiersExternes FDossiers;
};

struct TCasRacine {
  uint32_t Genre;
  const char* Racine;  // under the test folder
};

TEST_F(RacinesFichiersExternes, EachKindHasItsFolderMadeOnDisk) {
  // Only kind 10 has a configured folder. The empty string for the other kinds sends them to their
  // default place under Donnees or Programme.
  FDossiers.RepertoireConfigure = [this](uint32_t AGenre) {
    return AGenre == 10 ? (FDossier / "Photos du serveur de données").string() : std::string();
  };
  TXiFichierExterne fichiers;
  // 1234 is the identifier that becomes the last folder of most roots. Kinds 2, 11 and 16 do not
  // take it.
  DeclarerRacinesFichiersExternes(fichiers, FDossiers, 1234);
  // For kind 10 the configured folder replaces Donnees/CacheFichiersExternes, but PHOTO and the
  // identifier are still appended: "Photos du serveur de données" gives "Photos du serveur de
  // données/PHOTO/1234".
  const TCasRacine cas[] = {
      {1, "Donnees/CacheFichiersExternes/DocJoint/1234"},
      {2, "Donnees/Courrier"},
      {3, "Donnees/Courriers envoyés/1234"},
      {6, "Donnees/CacheFichiersExternes/InternetCategorie/1234"},
      {7, "Donnees/CacheFichiersExternes/DocJointEtablissement/1234"},
      {8, "Donnees/Rapports import/1234"},
      {10, "Photos du serveur de données/PHOTO/1234"},
      {11, "Programme/Originaux"},
      {12, "Donnees/CacheFichiersExternes/QCM/1234"},
      {13, "Donnees/CacheFichiersExternes/DocJointEleve/1234"},
      {14, "Donnees/CacheFichiersExternes/Devoirs/1234"},
      {16, "Programme/QCM"},
  };
  for (const TCasRacine& c : cas) {
    const std::string racine = fichiers.GetRepertoireRacine(static_cast<int32_t>(c.Genre));
    // The comparison is purely lexical, so it also works for kinds 11 and 16, whose folders do not
    // exist on disk.
    EXPECT_EQ(fs::path(racine).lexically_normal(), (FDossier / c.Racine).lexically_normal())
        << "kind " << c.Genre;
    // The program's own folders come with it and are not made.
    EXPECT_EQ(fs::is_directory(racine), c.Genre != 11 && c.Genre != 16) << "kind " << c.Genre;
  }
  // Kinds the configuration does not know have no folder.
  EXPECT_EQ(fichiers.GetRepertoireRacine(4), "");
  EXPECT_EQ(fichiers.GetRepertoireRacine(15), "");
}

TEST_F(RacinesFichiersExternes, WithoutIdentifierTheKindFolderHoldsTheFiles) {
  TXiFichierExterne fichiers;
  // With identifier 0 no last folder is added: the root ends at PHOTO, not at PHOTO/0. No callback
  // is set here, so kind 10 falls back to the cache folder.
  DeclarerRacinesFichiersExternes(fichiers, FDossiers, 0);
  EXPECT_EQ(fs::path(fichiers.GetRepertoireRacine(10)).lexically_normal(),
            (FDossier / "Donnees/CacheFichiersExternes/PHOTO").lexically_normal());
}

TEST_F(RacinesFichiersExternes, TheServersBasesGetTheirFolders) {
  TInstanciateurBaseServeurHttp instanciateur(TypeVersion{}, "ServeurHttpCalvane", nullptr);
  // InstancierBase takes no folder argument, so the instantiator must hold the settings before it
  // is called.
  instanciateur.SetDossiersFichiersExternes(FDossiers);
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  instanciateur.InstancierBase(1, base, image);
  // The table belongs to the base, so this reference is valid only as long as base lives.
  TXiFichierExterne& fichiers = TableDeBase<TXiFichierExterne>(*base);
  EXPECT_EQ(fs::path(fichiers.GetRepertoireRacine(2)).lexically_normal(),
            (FDossier / "Donnees/Courrier").lexically_normal());
  EXPECT_TRUE(fs::is_directory(fichiers.GetRepertoireRacine(10)));
}

TEST_F(RacinesFichiersExternes, TheServersConfigurationPublishesTheDataServersKindsAndRebuilds) {
  FDossiers.RepertoireConfigure = [this](uint32_t AGenre) {
    // This time kind 12 alone is configured, which sets it apart from the other published kinds in
    // the checks below.
    return AGenre == 12 ? (FDossier / "QCM du serveur").string() : std::string();
  };
  TInstanciateurBaseServeurHttp instanciateur(TypeVersion{}, "ServeurHttpCalvane", nullptr);
  instanciateur.SetDossiersFichiersExternes(FDossiers);
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  instanciateur.InstancierBase(1, base, image);
  TXiFichierExterne& fichiers = TableDeBase<TXiFichierExterne>(*base);
  const IConfigurationFichierExterne& configuration = fichiers.Configuration();
  // The pointer form of dynamic_cast yields null for another configuration class, so this proves
  // that the server's own one was installed.
  EXPECT_NE(dynamic_cast<const TConfigurationFichierExterneServeurHttp*>(&configuration), nullptr);
  // Vectors compare element by element, so the ascending order of the kinds is checked as well as
  // their presence.
  EXPECT_EQ(fichiers.GenresAvecOption(OGFEX_APublier),
            (std::vector<uint32_t>{1, 6, 7, 10, 12, 13, 14}));
  // A configured folder is read where the data server writes: nothing to keep in step.
  EXPECT_EQ(fichiers.GenresAvecOption(OGFEX_ASynchroniser),
            (std::vector<uint32_t>{1, 6, 7, 10, 13, 14}));
  // The configured folder comes back as it was given, with neither a kind folder nor an identifier
  // added.
  EXPECT_EQ(fs::path(fichiers.GetRepertoireRacinePrincipal(12)), FDossier / "QCM du serveur");
  EXPECT_EQ(fs::path(fichiers.GetRepertoireTransaction()).lexically_normal(),
            (FDossier / "Donnees/_SysTransaction").lexically_normal());
  // Initialising again rebuilds the same kinds, not more.
  fichiers.InitialiserConfiguration("base.ruz");
  // Seven again: kinds appended to the former list instead of replacing it would give fourteen.
  EXPECT_EQ(fichiers.GenresAvecOption(OGFEX_APublier).size(), 7u);
  EXPECT_EQ(fichiers.GetRepertoireRacine(4), "");
}

// The published files are looked for in the folders configured for the kinds that the data
// server publishes, in the kinds' order; a kind without configuration, or one the data server
// does not publish, adds none.
TEST(RepertoiresFichiersPublies, OnlyThePublishedKindsConfiguredFoldersInKindOrder) {
  std::vector<uint32_t> demandes;
  const std::vector<std::string> dossiers =
      RepertoiresConfiguresFichiersPublies([&demandes](uint32_t AGenre) -> std::string {
        // Recorded before the answer is chosen, so a kind that gets an empty answer still counts
        // as asked for.
        demandes.push_back(AGenre);
        switch (AGenre) {
          case 14:
            return "/srv/devoirs";
          case 1:
            return "/srv/joints";
          // Kind 10 answers with an empty path: it appears in demandes but adds nothing to
          // dossiers, hence seven questions and six folders.
          case 10:
            return "";
          default:
            return "/srv/autre" + std::to_string(AGenre);
        }
      });
  EXPECT_EQ(demandes, (std::vector<uint32_t>{1, 6, 7, 10, 12, 13, 14}));
  // The folder of kind 1 comes first and that of kind 14 last, whatever the order of the cases in
  // the callback.
  EXPECT_EQ(dossiers, (std::vector<std::string>{"/srv/joints", "/srv/autre6", "/srv/autre7",
                                                "/srv/autre12", "/srv/autre13", "/srv/devoirs"}));
  // With nothing to ask for folders, the result is an empty list and not a failure.
  EXPECT_TRUE(RepertoiresConfiguresFichiersPublies({}).empty());
}

}  // namespace
}  // namespace calvane

/*
 * Checks how application folders are built from a root, a level of detail, option flags and an
 * optional last folder. A fixed product description supplies the names, so the expected paths can
 * be written out in full. Two tests touch the disk: one redirects the common root through a stored
 * key, the other asks for the folder to be created, and both clear their temporary folder before
 * and after.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/registre/MagasinCles.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/RepertoiresApplication.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// The information of a product at version 3.14.0 labelled 2014.
class TInformationEssai : public TInformationApplicationCustomMrv {
 public:
  TInformationEssai() : TInformationApplicationCustomMrv(PQS_CALVANE, TypeVersion{3, 14, 0}, 4) {}
  std::string LibelleAnnee() override { return "2014"; }
  std::string MotProduit() override { return "CALVANE"; }
  std::string CodeGenre() override { return "TRELVIX"; }
};

// Only the first two numbers count: 3, 14, 0 gives "3-14", and the label goes in brackets.
TEST(RepertoiresApplicationTest, TheVersionFolderJoinsTheFirstTwoNumbersAndTheLabel) {
  EXPECT_EQ(NomRepertoireVersion(TypeVersion{3, 14, 0}, "2014"), "VERSION 3-14 (2014)");
}

// One path to build: Niveau sets how many folders follow the common root, Options adds flags,
// Supplement names a last folder, and Attendu is the full result with its closing slash.
struct TCasNiveau {
  int32_t Niveau;
  uint32_t Options;
  const char* Supplement;
  const char* Attendu;
};

class RepertoiresApplicationNiveauTest : public ::testing::TestWithParam<TCasNiveau> {};

TEST_P(RepertoiresApplicationNiveauTest, BuildsTheFolderOfTheLevel) {
  const auto information = Creer<TInformationEssai>();
  const TypeRacinesDonnees racines{"/commun", "/utilisateur"};
  EXPECT_EQ(RepertoireApplication(*information, racines, RR_DonneesCommunes, GetParam().Niveau,
                                  GetParam().Options, GetParam().Supplement),
            GetParam().Attendu);
}

// Each level adds one folder to the previous path, except that levels 3 and 4 share a depth: 3
// ends in "TOUTES VERSIONS", 4 in the numbered version. The language folder comes after the
// level's folders and before the supplement, hence "CALVANE/FR/Journaux".
INSTANTIATE_TEST_SUITE_P(
    Cas, RepertoiresApplicationNiveauTest,
    ::testing::Values(
        TCasNiveau{0, 0, "", "/commun/QuelmSorbalint/"},
        TCasNiveau{1, 0, "", "/commun/QuelmSorbalint/CALVANE/"},
        TCasNiveau{2, 0, "", "/commun/QuelmSorbalint/CALVANE/TRELVIX/"},
        TCasNiveau{3, 0, "", "/commun/QuelmSorbalint/CALVANE/TRELVIX/TOUTES VERSIONS/"},
        TCasNiveau{4, 0, "", "/commun/QuelmSorbalint/CALVANE/TRELVIX/VERSION 3-14 (2014)/"},
        TCasNiveau{1, KRepertoireAvecLangue, "Journaux",
                   "/commun/QuelmSorbalint/CALVANE/FR/Journaux/"}));

TEST(RepertoiresApplicationTest, AnOverriddenCommonRootStartsEveryLevelZeroFolder) {
  const fs::path dossier = fs::temp_directory_path() / "repertoires-surcharge";
  fs::remove_all(dossier);
  ::setenv("CALVANE_DOSSIER_CONFIG", dossier.c_str(), 1);
  // The key is written after the environment variable has redirected the configuration folder and
  // before the roots are read; in another order the override would miss the store being read.
  TMagasinCles(FichierRacineRegistre("machine"))
      .EcrireValeur(KCleSurchargeRepertoires, "CSIDL_COMMON_APPDATA", "/surcharge");
  const TypeRacinesDonnees racines = LireRacinesDonnees();
  const auto information = Creer<TInformationEssai>();
  EXPECT_EQ(RepertoireApplication(*information, racines, RR_DonneesCommunes, 0, 0),
            "/surcharge/QuelmSorbalint/");
  // The user root was not overridden: it stays the application data folder.
  EXPECT_FALSE(racines.Utilisateur.empty());
  EXPECT_NE(racines.Utilisateur, "/surcharge");
  ::unsetenv("CALVANE_DOSSIER_CONFIG");
  fs::remove_all(dossier);
}

TEST(RepertoiresApplicationTest, TheCreationOptionMakesTheFolder) {
  const fs::path dossier = fs::temp_directory_path() / "repertoires-creation";
  fs::remove_all(dossier);
  const auto information = Creer<TInformationEssai>();
  // The user root is left empty because only the common root is used here.
  const std::string chemin = RepertoireApplication(
      *information, {dossier.string(), {}}, RR_DonneesCommunes, 4, KRepertoireCree, "Serveurs");
  EXPECT_TRUE(fs::is_directory(chemin));
  EXPECT_EQ(chemin,
            dossier.string() + "/QuelmSorbalint/CALVANE/TRELVIX/VERSION 3-14 (2014)/Serveurs/");
  fs::remove_all(dossier);
}

}  // namespace
}  // namespace calvane

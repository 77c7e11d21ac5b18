/*
 * Checks how the gadget key of an installation is recognised, drawn and kept.
 * CleGadgetInstallation takes the operator's setting and a file path; the cases feed it good, bad
 * and empty settings and compare the returned key with what the file then holds. The file cases
 * share a fixture that gives them an empty temporary folder and removes it afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/fichiers/FichierPrive.h"
#include "web/gadgets/CleGadget.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class CleGadgetEssai : public ::testing::Test {
 protected:
  // A folder of its own (the cases run in parallel processes), emptied: the
  // key's folder does not exist yet.
  void SetUp() override {
    std::string modele = (fs::temp_directory_path() / "calvane-cle-gadget-essai-XXXXXX").string();
    // mkdtemp writes the drawn name over the six X in place, hence the writable copy; FDossier is
    // set from it once the folder exists.
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    FDossier = modele;
  }
  void TearDown() override { fs::remove_all(FDossier); }
  std::string Fichier(const char* ANom = "cle_gadget") const {
    return (FDossier / "config" / ANom).string();
  }
  fs::path FDossier;
};

TEST(EstCleGadgetValide, SixteenHexadecimalDigits) {
  struct Cas {
    const char* Cle;
    bool Valide;
  };
  const Cas cas[] = {{"5E2B9A07C4D1F368", true},  {"5e2b9a07c4d1f368", true},
                     {"5E2B9A07C4D1F36", false},  {"5E2B9A07C4D1F3680", false},
                     {"5E2B9A07C4D1F36G", false}, {"", false}};
  for (const Cas& c : cas) EXPECT_EQ(EstCleGadgetValide(c.Cle), c.Valide) << c.Cle;
}

TEST_F(CleGadgetEssai, FirstStartDrawsAKeyKeptInAnOwnerOnlyFile) {
  std::string cle = CleGadgetInstallation("", Fichier());
  EXPECT_TRUE(EstCleGadgetValide(cle));
  EXPECT_NE(cle, "5E2B9A07C4D1F368");
  EXPECT_EQ(ModeFichier(Fichier()), 0600);
  std::string lu;
  ASSERT_TRUE(LireFichier(Fichier(), lu));
  EXPECT_EQ(lu, cle);
  // Later starts keep it; another installation gets its own.
  EXPECT_EQ(CleGadgetInstallation("", Fichier()), cle);
  EXPECT_NE(CleGadgetInstallation("", Fichier("autre")), cle);
}

TEST_F(CleGadgetEssai, OperatorSettingWinsAndABadOneIsIgnored) {
  // The space and the line break around the setting are trimmed before it is judged.
  EXPECT_EQ(CleGadgetInstallation(" 5E2B9A07C4D1F368\n", Fichier()), "5E2B9A07C4D1F368");
  // A valid setting is used without being written down, so no file appears.
  EXPECT_FALSE(fs::exists(Fichier()));
  std::string tiree = CleGadgetInstallation("pas une clé", Fichier());
  EXPECT_TRUE(EstCleGadgetValide(tiree));
  EXPECT_EQ(CleGadgetInstallation("", Fichier()), tiree);
}

TEST_F(CleGadgetEssai, DamagedKeyFileIsReplaced) {
  // ofstream creates no folder: without this line the damaged file would not be written and the
  // case would repeat a first start.
  fs::create_directories(FDossier / "config");
  std::ofstream(Fichier()) << "abimée";
  std::string cle = CleGadgetInstallation("", Fichier());
  EXPECT_TRUE(EstCleGadgetValide(cle));
  std::string lu;
  ASSERT_TRUE(LireFichier(Fichier(), lu));
  EXPECT_EQ(lu, cle);
}

}  // namespace
}  // namespace calvane

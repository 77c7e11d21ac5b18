#include <gtest/gtest.h>

#include <filesystem>

#include "platform/processus/Processus.h"
#include "platform/registre/MagasinCles.h"
#include "shared/systeme/ObjRegistre.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class ObjRegistreTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(FDossier);
    TMagasinCles(FFichier).EcrireValeur("Software\\Essai", "Nom", "valeur");
  }
  void TearDown() override { fs::remove_all(FDossier); }
  fs::path FDossier =
      fs::temp_directory_path() / ("registre-" + std::to_string(IdentifiantProcessus()));
  std::string FFichier = (FDossier / "utilisateur").string();
};

TEST_F(ObjRegistreTest, ReadsAValueAndNamesWhatIsMissing) {
  TRegistre registre(FFichier);
  EXPECT_EQ(registre.LireUserClef("Software\\Essai", "Nom"), "valeur");
  EXPECT_FALSE(registre.WasError());
  EXPECT_EQ(registre.LireUserClef("Software\\Absent", "Nom"), "");
  EXPECT_TRUE(registre.WasError());
  EXPECT_EQ(registre.ErrorMessage(), "OpenKey failed for path \"Software\\Absent\"");
  EXPECT_EQ(registre.LireUserClef("Software\\Essai", "Autre"), "");
  EXPECT_EQ(registre.ErrorMessage(), "Key \"Autre\" not found in path \"Software\\Essai\"");
  registre.LireUserClef("Software\\Essai", "Nom");
  EXPECT_FALSE(registre.WasError());
  EXPECT_TRUE(registre.ErrorMessage().empty());
}

TEST_F(ObjRegistreTest, AValueLongerThanTheBufferIsNotRead) {
  TMagasinCles(FFichier).EcrireValeur("Software\\Essai", "Long", std::string(16384, 'x'));
  TMagasinCles(FFichier).EcrireValeur("Software\\Essai", "Juste", std::string(16383, 'x'));
  TRegistre registre(FFichier);
  EXPECT_EQ(registre.LireUserClef("Software\\Essai", "Long"), "");
  EXPECT_TRUE(registre.WasError());
  EXPECT_EQ(registre.LireUserClef("Software\\Essai", "Juste").size(), 16383u);
}

TEST_F(ObjRegistreTest, WithoutApplicationInformationTheSessionIsEmpty) {
  EXPECT_EQ(LireSession("Nom", FFichier), "");
}

}  // namespace
}  // namespace calvane

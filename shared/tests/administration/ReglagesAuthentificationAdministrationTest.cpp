#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/erreurs/Exception.h"
#include "platform/fichiers/FichierPrive.h"
#include "platform/processus/Processus.h"
#include "shared/administration/ReglagesAuthentificationAdministration.h"

namespace calvane {
namespace {

class ReglagesAuthentificationAdministration : public ::testing::Test {
 protected:
  ReglagesAuthentificationAdministration()
      : FFichier((std::filesystem::temp_directory_path() /
                  ("calvane-reglages-admin-" + std::to_string(IdentifiantProcessus())))
                     .string()) {}
  ~ReglagesAuthentificationAdministration() override {
    std::filesystem::remove(FFichier);
    RetablirReglagesAuthentificationAdministrationIntegres();
  }
  std::string FFichier;
};

TEST_F(ReglagesAuthentificationAdministration, TheBuiltInKeyIsTheGuidInItsBinaryLayout) {
  RetablirReglagesAuthentificationAdministrationIntegres();
  const TypeCleEnveloppeAdministration attendue = {0x84, 0x0B, 0x6C, 0x2F, 0x1D, 0x9E, 0xA3, 0x47,
                                                   0xB8, 0x52, 0x6D, 0x04, 0xE9, 0xA1, 0xC3, 0xF5};
  EXPECT_EQ(CleEnveloppeAdministration(), attendue);
  // No file: the built-in values stay.
  ChargerReglagesAuthentificationAdministration(FFichier);
  EXPECT_EQ(CleEnveloppeAdministration(), attendue);
}

TEST_F(ReglagesAuthentificationAdministration, AnOwnerOnlyFileReplacesKeyAndMarker) {
  ASSERT_TRUE(EcrireFichierPrive(
      FFichier,
      "# shared by the programs\r\nCleEnveloppe={00112233-4455-6677-8899-AABBCCDDEEFF}\r\n"
      "MarqueurDefi=1234abcd\n"));
  ChargerReglagesAuthentificationAdministration(FFichier);
  const TypeCleEnveloppeAdministration attendue = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                                   0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
  EXPECT_EQ(CleEnveloppeAdministration(), attendue);
  EXPECT_EQ(MarqueurDefiAdministration(), 0x1234ABCDu);
}

TEST_F(ReglagesAuthentificationAdministration, RefusesAFileOthersMayReadOrAValueThatDoesNotRead) {
  const uint32_t marqueur = MarqueurDefiAdministration();
  const TypeCleEnveloppeAdministration cle = CleEnveloppeAdministration();
  const struct {
    const char* Texte;
    bool Ouvert;
  } cas[] = {{"CleEnveloppe={00112233-4455-6677-8899-AABBCCDDEEFF}\n", true},
             {"CleEnveloppe=00112233\n", false},
             {"MarqueurDefi=12x4\n", false},
             {"MarqueurDefi=123456789\n", false}};
  for (const auto& un : cas) {
    ASSERT_TRUE(EcrireFichierPrive(FFichier, un.Texte));
    if (un.Ouvert)
      std::filesystem::permissions(FFichier, std::filesystem::perms::group_read,
                                   std::filesystem::perm_options::add);
    EXPECT_THROW(ChargerReglagesAuthentificationAdministration(FFichier), Exception) << un.Texte;
    EXPECT_EQ(MarqueurDefiAdministration(), marqueur) << un.Texte;
    EXPECT_EQ(CleEnveloppeAdministration(), cle) << un.Texte;
    std::filesystem::remove(FFichier);
  }
}

}  // namespace
}  // namespace calvane

#include <gtest/gtest.h>

#include "shared/langue/HooksTraduction.h"

namespace calvane {
namespace {

constexpr int32_t KIdentifiant = 64991;

// A module of code with its own string and a language module attached to it.
class HooksTraduction : public testing::Test {
 protected:
  void SetUp() override {
    FModule = TRessources::AjouterModule("/essai/paquet.so");
    FLangue = TRessources::AjouterModule("/essai/Anglais.dll", true);
    TRessources::AjouterChaine(FModule, KIdentifiant, "Bonjour %s");
    TRessources::AjouterChaine(FLangue, KIdentifiant, "Hello %s");
  }
  void TearDown() override {
    TRessources::RetirerModule(FLangue);
    TRessources::RetirerModule(FModule);
  }
  TypeModule FModule = 0;
  TypeModule FLangue = 0;
};

TEST_F(HooksTraduction, AStringComesFromTheLanguageModuleAttachedToItsModule) {
  EXPECT_EQ(LoadStrModifiee(KIdentifiant), "Bonjour %s");
  TRessources::AttacherModuleDeRessources(FModule, FLangue);
  EXPECT_EQ(LoadStrModifiee(KIdentifiant), "Hello %s");
  EXPECT_EQ(FmtLoadStrModifiee(KIdentifiant, {"Anne"}), "Hello Anne");
  EXPECT_EQ(LoadStrModifiee(KIdentifiant + 1), "");
}

TEST_F(HooksTraduction, AStringIsCutAt1024Utf16Units) {
  // "€" is one unit, "𝄞" two: the cut never splits a pair.
  TRessources::AjouterChaine(FModule, KIdentifiant + 2, std::string(1023, 'a') + "𝄞");
  TRessources::AjouterChaine(FModule, KIdentifiant + 3, std::string(1023, 'a') + "€€");
  EXPECT_EQ(LoadStrModifiee(KIdentifiant + 2), std::string(1023, 'a'));
  EXPECT_EQ(LoadStrModifiee(KIdentifiant + 3), std::string(1023, 'a') + "€");
}

TEST_F(HooksTraduction, TheResourceModuleOfAModuleIsFoundByItsFileName) {
  // No language file beside the tests: nothing is loaded, and only an attached
  // module other than the module itself counts.
  EXPECT_EQ(LoadResourceModuleModifiee("/essai/paquet.so"), 0u);
  TRessources::AttacherModuleDeRessources(FModule, FLangue);
  EXPECT_EQ(LoadResourceModuleModifiee("/essai/paquet.so"), FLangue);
  EXPECT_EQ(LoadResourceModuleModifiee("/essai/autre.so"), 0u);
}

}  // namespace
}  // namespace calvane

/*
 * Checks the text form of the hosted-installation parameter in both directions, and the message
 * given for each kind of malformed text. The text is a fixed mark followed by an action, a GUID, a
 * listening address and a port, each closed by a semicolon. Inside an item, a backslash protects a
 * semicolon or another backslash.
 */
#include <gtest/gtest.h>

#include "application/programme/Type_ParamInstallationHebergee.h"
#include "foundation/erreurs/Exception.h"

namespace calvane {
namespace {

TEST(Type_ParamInstallationHebergeeTest, ATextWithAnEscapedSeparatorRoundTrips) {
  const std::string texte = "CIHB1;GAIH_Installation;{g};a\\;b;8080;";
  const TypeParamInstallationHebergee param = TypeParamInstallationHebergeeH::DepuisTexte(texte);
  EXPECT_EQ(param.ConfigInstallationServiceNT.Action, GAIH_Installation);
  EXPECT_EQ(param.ConfigInstallationServiceNT.GUID, "{g}");
  EXPECT_EQ(param.ConfigAdministrationDistance.AdresseEcoute, "a;b");
  EXPECT_EQ(param.ConfigAdministrationDistance.PortEcoute, "8080");
  EXPECT_EQ(TypeParamInstallationHebergeeH::EnTexte(param), texte);
}

// The address c:\x; becomes c:\\x\; once escaped, then takes its own closing semicolon. The GUID
// and the port are empty, yet each still writes its semicolon, which explains the double one after
// the action and the last one of the text.
TEST(Type_ParamInstallationHebergeeTest, ABackslashInAnItemIsEscapedAndReadBack) {
  TypeParamInstallationHebergee param;
  param.ConfigInstallationServiceNT.Action = GAIH_Desinstallation;
  param.ConfigAdministrationDistance.AdresseEcoute = "c:\\x;";
  const std::string texte = TypeParamInstallationHebergeeH::EnTexte(param);
  EXPECT_EQ(texte, "CIHB1;GAIH_Desinstallation;;c:\\\\x\\;;;");
  EXPECT_EQ(TypeParamInstallationHebergeeH::DepuisTexte(texte), param);
}

struct TCasRefuse {
  const char* Texte;
  const char* Message;
};

class Type_ParamInstallationHebergeeRefusTest : public ::testing::TestWithParam<TCasRefuse> {};

TEST_P(Type_ParamInstallationHebergeeRefusTest, IsRefusedWithItsMessage) {
  try {
    TypeParamInstallationHebergeeH::DepuisTexte(GetParam().Texte);
    FAIL() << "accepté : " << GetParam().Texte;
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(), GetParam().Message);
  }
}

// Items are counted strictly: four or six are refused, as is another mark. A text counts as
// truncated when its last item is not closed, as in "1", or when it stops on a backslash with
// nothing after it. The empty text has no open item and is reported as incorrect instead.
INSTANTIATE_TEST_SUITE_P(
    Cas, Type_ParamInstallationHebergeeRefusTest,
    ::testing::Values(
        TCasRefuse{"", "Paramètre incorrect"},
        TCasRefuse{"CIHB1;GAIH_Installation;{g};a;", "Paramètre incorrect"},
        TCasRefuse{"CIHB1;GAIH_Installation;{g};a;1;2;", "Paramètre incorrect"},
        TCasRefuse{"CIHB2;GAIH_Installation;{g};a;1;", "Paramètre incorrect"},
        // An action outside the enumeration is refused, not looked up blindly.
        TCasRefuse{"CIHB1;GAIH_Autre;{g};a;1;", "Paramètre incorrect"},
        TCasRefuse{"CIHB1;gaih_installation;{g};a;1;", "Paramètre incorrect"},
        TCasRefuse{"CIHB1;GAIH_Installation;{g};a;1", "Chaîne de caractères tronquée"},
        TCasRefuse{"CIHB1;GAIH_Installation;{g};a;1\\", "Chaîne de caractères tronquée"}));

}  // namespace
}  // namespace calvane

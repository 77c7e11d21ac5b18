/*
 * Checks the text form of the hosted-installation parameters in both directions. Two tests write a
 * filled object with EnChaine, compare the exact text, then read it back with DepuisChaine and
 * expect an equal object. A parameterized test feeds malformed texts to DepuisChaine and expects
 * an Exception with a given message.
 */
#include <gtest/gtest.h>

#include "application/administration/Type_ParamInstallationHebergee.h"
#include "platform/erreurs/Exception.h"

namespace calvane {
namespace {

TEST(ParamInstallationHebergee, WritesFiveValuesEachEndedBySemicolon) {
  TypeParamInstallationHebergee param;
  param.ConfigInstallationServiceNT = {GAIH_Installation, "{0A1B2C3D-0000-4000-8000-000000000001}"};
  param.ConfigAdministrationDistance = {"localhost", "8081"};
  const std::string texte = param.EnChaine();
  EXPECT_EQ(texte,
            "CIHB1;GAIH_Installation;{0A1B2C3D-0000-4000-8000-000000000001};localhost;8081;");
  EXPECT_EQ(TypeParamInstallationHebergee::DepuisChaine(texte), param);
}

TEST(ParamInstallationHebergee, EscapedSeparatorsSurviveTheRoundTrip) {
  TypeParamInstallationHebergee param;
  param.ConfigInstallationServiceNT = {GAIH_Desinstallation, "a;b\\c"};
  param.ConfigAdministrationDistance = {"\\", ";"};
  const std::string texte = param.EnChaine();
  // Undoing the C++ escapes, a;b\c is written a\;b\\c, a lone backslash becomes two and a lone
  // semicolon becomes \; before its own terminator, so a bare semicolon always ends a value.
  EXPECT_EQ(texte, "CIHB1;GAIH_Desinstallation;a\\;b\\\\c;\\\\;\\;;");
  EXPECT_EQ(TypeParamInstallationHebergee::DepuisChaine(texte), param);
}

struct CasRefus {
  const char* Texte;
  const char* Message;
};

class ParamInstallationHebergeeRefus : public ::testing::TestWithParam<CasRefus> {};

TEST_P(ParamInstallationHebergeeRefus, RaisesItsMessage) {
  try {
    TypeParamInstallationHebergee::DepuisChaine(GetParam().Texte);
    // Reached only when nothing was thrown; without it, a malformed text that was accepted would
    // pass unnoticed.
    FAIL() << "accepté : " << GetParam().Texte;
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(), GetParam().Message);
  }
}

// A last value without its semicolon, or a text ending on a backslash with nothing to escape, is
// reported as truncated. Properly ended texts with four or six values, or another leading tag, are
// reported as incorrect, and so is the empty text.
INSTANTIATE_TEST_SUITE_P(
    Cas, ParamInstallationHebergeeRefus,
    ::testing::Values(CasRefus{"CIHB1;GAIH_Aucune;g;a;p", "Chaîne de caractères tronquée"},
                      CasRefus{"CIHB1;GAIH_Aucune;g;a;p\\", "Chaîne de caractères tronquée"},
                      CasRefus{"CIHB1;GAIH_Aucune;g;a;", "Paramètre incorrect"},
                      CasRefus{"CIHB1;GAIH_Aucune;g;a;p;q;", "Paramètre incorrect"},
                      CasRefus{"CIHB2;GAIH_Aucune;g;a;p;", "Paramètre incorrect"},
                      CasRefus{"", "Paramètre incorrect"},
                      // An action outside the enumeration, or in another case.
                      CasRefus{"CIHB1;Installer;g;a;p;", "Paramètre incorrect"},
                      CasRefus{"CIHB1;gaih_installation;g;a;p;", "Paramètre incorrect"}));

}  // namespace
}  // namespace calvane

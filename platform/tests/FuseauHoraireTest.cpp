/*
 * Converts wall-clock times to UTC and back under the Europe/Paris rules, and checks that the
 * current zone is taken from the TZ environment variable. Both sides of a conversion are plain
 * second counts built by Secondes, so inputs and expected values read as calendar dates. The
 * parameterised cases go from local time to UTC, clock changes included. The last test rewrites TZ
 * for the whole process and puts it back at its end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/erreurs/Exception.h"
#include "platform/fuseau/FuseauHoraire.h"

namespace calvane {
namespace {

// Seconds of a wall-clock date and time counted from 1 January 1970.
int64_t Secondes(int AAnnee, unsigned AMois, unsigned AJour, int AHeure, int AMinute) {
  using namespace std::chrono;
  const sys_days jour = year_month_day{year{AAnnee}, month{AMois}, day{AJour}};
  // Dividing the day count's duration by one second gives a plain number, 86400 for each day. No
  // offset is applied, so the same function serves for local and UTC values.
  return jour.time_since_epoch() / seconds(1) + AHeure * 3600 + AMinute * 60;
}

struct CasConversion {
  const char* Nom;
  int64_t Local;
  bool Valide;
  int64_t Utc;
};

class FuseauHoraireParis : public testing::TestWithParam<CasConversion> {};

TEST_P(FuseauHoraireParis, ConvertsLocalTimesByTheZonesRules) {
  const CasConversion& cas = GetParam();
  const TFuseauHoraire paris = TFuseauHoraire::DeNom("Europe/Paris");
  // No case expects -1, so a refused conversion that wrote its output would show.
  int64_t utc = -1;
  ASSERT_EQ(paris.LocalEnUtc(cas.Local, utc), cas.Valide);
  if (!cas.Valide) {
    EXPECT_EQ(utc, -1) << "left untouched";
    return;
  }
  EXPECT_EQ(utc, cas.Utc);
}

// On 30 March 2014 the clocks in Paris go from 02:00 straight to 03:00, so 02:30 does not exist
// and is refused.
INSTANTIATE_TEST_SUITE_P(
    Cas, FuseauHoraireParis,
    testing::Values(
        CasConversion{"Summer", Secondes(2014, 9, 1, 8, 30), true, Secondes(2014, 9, 1, 6, 30)},
        CasConversion{"Winter", Secondes(2014, 1, 6, 8, 30), true, Secondes(2014, 1, 6, 7, 30)},
        CasConversion{"SpringGap", Secondes(2014, 3, 30, 2, 30), false, 0},
        // 02:30 on 26 October 2014 happens twice: the summer offset comes first.
        CasConversion{"AutumnRepeat", Secondes(2014, 10, 26, 2, 30), true,
                      Secondes(2014, 10, 26, 0, 30)}),
    [](const testing::TestParamInfo<CasConversion>& AInfo) { return AInfo.param.Nom; });

TEST(FuseauHoraire, ConvertsUtcBackToLocal) {
  const TFuseauHoraire paris = TFuseauHoraire::DeNom("Europe/Paris");
  EXPECT_EQ(paris.UtcEnLocal(Secondes(2014, 9, 1, 6, 30)), Secondes(2014, 9, 1, 8, 30));
}

TEST(FuseauHoraire, TheCurrentZoneIsTheOneTZNames) {
  const char* ancien = std::getenv("TZ");
  // Copied before setenv, which may invalidate the text getenv pointed to.
  const std::string sauve = ancien ? ancien : "";
  setenv("TZ", ":America/New_York", 1);
  EXPECT_EQ(TFuseauHoraire::Courant().Nom(), "America/New_York");
  setenv("TZ", "Nulle/Part", 1);
  try {
    TFuseauHoraire::Courant();
    ADD_FAILURE() << "an unknown zone is refused";
  } catch (const EErreurPlateforme& erreur) {
    EXPECT_NE(std::string(erreur.what()).find("Nulle/Part"), std::string::npos);
  }
  if (ancien)
    setenv("TZ", sauve.c_str(), 1);
  else
    unsetenv("TZ");
}

}  // namespace
}  // namespace calvane

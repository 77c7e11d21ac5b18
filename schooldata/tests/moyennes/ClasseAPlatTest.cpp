// A class's flat memberships tell whether one membership of a pupil covers a whole span: a class's
// pass then reads every grade between its ends without asking date by date. True only where the
// date-by-date answer is true at each date of the span, for a single membership holding both ends
// (a membership that only overlaps the span, or two that cover it between them, say false: the
// pass then asks date by date), and never for a pupil with no membership of the class.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "schooldata/moyennes/IndexCalculMoyennes.h"

namespace calvane {
namespace {

using TClasseAPlat = TIndexCalculMoyennes::TClasseAPlat;

// Pupils 10, 20 and 30: 10 from day 100 to 200; 20 from 100 to 149 and from 150 to 200; 30
// from 120 to 180 and from 300 to 400.
TClasseAPlat Classe() {
  TClasseAPlat classe;
  classe.Eleves = {10, 20, 30};
  classe.Debuts = {0, 1, 3, 5};
  classe.Periodes = {{100, 200}, {100, 149}, {150, 200}, {120, 180}, {300, 400}};
  return classe;
}

struct TCasCouvreEnUne {
  const char* Nom;
  uint32_t Rang;
  TDateTime Debut;
  TDateTime Fin;
  bool Attendu;
};

void PrintTo(const TCasCouvreEnUne& ACas, std::ostream* AFlux) {
  *AFlux << ACas.Nom;
}

class ClasseAPlatTest : public ::testing::TestWithParam<TCasCouvreEnUne> {};

TEST_P(ClasseAPlatTest, OneMembershipCoversTheWholeSpan) {
  const TClasseAPlat classe = Classe();
  const TCasCouvreEnUne& cas = GetParam();
  EXPECT_EQ(classe.CouvreEnUne(cas.Rang, cas.Debut, cas.Fin), cas.Attendu);
  // Where it says so, every date of the span is covered, as the pass would have asked.
  if (cas.Attendu)
    for (TDateTime date = cas.Debut; date <= cas.Fin; date += 0.5)
      EXPECT_TRUE(classe.Couvre(cas.Rang, date, date)) << date;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ClasseAPlatTest,
    ::testing::Values(TCasCouvreEnUne{"InsideOne", 0, 120, 180, true},
                      TCasCouvreEnUne{"BothEndsOfTheMembership", 0, 100, 200, true},
                      TCasCouvreEnUne{"OneDay", 0, 200, 200, true},
                      TCasCouvreEnUne{"PastItsEnd", 0, 120, 200.5, false},
                      TCasCouvreEnUne{"BeforeItsStart", 0, 99.5, 150, false},
                      TCasCouvreEnUne{"OverlapOnly", 0, 50, 150, false},
                      TCasCouvreEnUne{"TwoMembershipsBetweenThem", 1, 120, 180, false},
                      TCasCouvreEnUne{"TheFirstOfTwo", 1, 100, 149, true},
                      TCasCouvreEnUne{"TheSecondOfTwo", 1, 150, 200, true},
                      TCasCouvreEnUne{"AcrossTheGap", 2, 150, 350, false},
                      TCasCouvreEnUne{"TheLaterMembership", 2, 310, 390, true},
                      TCasCouvreEnUne{"AnotherPupilsMembership", 2, 100, 110, false},
                      TCasCouvreEnUne{"NoMembership", 3, 120, 180, false}),
    [](const ::testing::TestParamInfo<TCasCouvreEnUne>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane

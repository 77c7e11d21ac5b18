// The séances of a complex course by distribution mode, and the refusals that come before any
// change: a course or precisions that do not fit the mode.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "services/cours/UtilitaireMrv_RepartitionCours.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/verificateurs/ErreursLienParties.h"

namespace calvane {
namespace {

// Three pieces of the distribution code are driven here from tables of cases, with no base and no
// fixture. CalculerSeances turns a mode and some counts into a list of séances, compared one by
// one with the expected list. VerifierModeRepartition answers true, answers false or throws
// ERepartitionCoursComplexe. CreerEnSignalantAnomalies runs a callback and turns certain
// exceptions into that same type. Case rows are filled by position, so reordering the fields of a
// case struct means reordering its rows too.
struct CasSeances {
  std::string Nom;
  TypeModeRepartitionCours Mode;
  // These are counts, not row numbers: the calculation answers with zero-based indexes into them,
  // so with two teachers a séance names teacher 0 or 1.
  size_t Profs, Groupes, RessEleves;
  uint32_t Duree;
  TypeGenrePeriode Periode;
  // Teacher, group, fortnight, offset, duration of each séance.
  std::vector<TypeSeance> Attendues;
};

constexpr TypeGenrePeriode A = SemaineA, B = SemaineB, AB = SemaineAB;

// The order of the séances is checked as well as their content, because results and expectations
// are compared index by index: teacher by teacher, then in the order that teacher meets the
// groups.
TEST(RepartitionCours, TheSeancesFollowTheModeThePrecisionsAndTheDuration) {
  // In the alternating modes the last turn takes the remainder: 7 places for 3 groups give 7 / 3 =
  // 2, 2 and then 3, at offsets 0, 2 and 4. Each teacher starts one group further than the one
  // before, so teacher 1 sees groups 1, 2, 0 and no two teachers hold the same group at the same
  // offset.
  const std::vector<CasSeances> cas = {
      {"Quelconque", rModeRepartitionQuelconque, 2, 2, 2, 2, AB, {}},
      {"Std, one teacher, two groups", rModeRepartitionStd, 1, 2, 2, 2, AB, {{0, 0, AB, 0, 2}}},
      {"Std, two teachers", rModeRepartitionStd, 2, 2, 2, 3, A, {{0, 0, A, 0, 3}, {1, 1, A, 0, 3}}},
      {"StdPermutable, three teachers, two groups",
       rModeRepartitionStdPermutable,
       3,
       2,
       2,
       1,
       AB,
       {{0, 0, AB, 0, 1}, {1, 1, AB, 0, 1}}},
      {"Quinzaines",
       rModeRepartitionQuinzaines,
       2,
       2,
       2,
       2,
       AB,
       {{0, 0, A, 0, 2}, {0, 1, B, 0, 2}, {1, 1, A, 0, 2}, {1, 0, B, 0, 2}}},
      {"Alternance, one teacher, 3 places",
       rModeRepartitionAlternance,
       1,
       2,
       2,
       3,
       AB,
       {{0, 0, AB, 0, 1}, {0, 1, AB, 1, 2}}},
      {"Alternance, three groups on 7 places",
       rModeRepartitionAlternance,
       3,
       3,
       3,
       7,
       AB,
       {{0, 0, AB, 0, 2},
        {0, 1, AB, 2, 2},
        {0, 2, AB, 4, 3},
        {1, 1, AB, 0, 2},
        {1, 2, AB, 2, 2},
        {1, 0, AB, 4, 3},
        {2, 2, AB, 0, 2},
        {2, 0, AB, 2, 2},
        {2, 1, AB, 4, 3}}},
      {"AlternanceQuinzaines on 3 places",
       rModeRepartitionAlternanceQuinzaines,
       2,
       2,
       2,
       3,
       AB,
       {{0, 0, A, 0, 1},
        {0, 1, A, 1, 2},
        {0, 1, B, 0, 1},
        {0, 0, B, 1, 2},
        {1, 1, A, 0, 1},
        {1, 0, A, 1, 2},
        {1, 0, B, 0, 1},
        {1, 1, B, 1, 2}}},
      {"QuinzainesClasses, one teacher, two resources",
       rModeRepartitionQuinzainesClasses,
       1,
       2,
       2,
       2,
       AB,
       {{0, 0, A, 0, 2}, {0, 1, B, 0, 2}}},
      {"QuinzainesClasses, one teacher, one resource",
       rModeRepartitionQuinzainesClasses,
       1,
       2,
       1,
       2,
       AB,
       {{0, 0, A, 0, 2}, {0, 0, B, 0, 2}}},
      {"QuinzainesClasses, two teachers, one resource",
       rModeRepartitionQuinzainesClasses,
       2,
       2,
       1,
       2,
       AB,
       {{0, 0, A, 0, 2}, {1, 0, B, 0, 2}}},
      {"QuinzainesClasses, two teachers, two resources",
       rModeRepartitionQuinzainesClasses,
       2,
       2,
       2,
       2,
       AB,
       {{0, 0, A, 0, 2}, {0, 1, B, 0, 2}, {1, 1, A, 0, 2}, {1, 0, B, 0, 2}}},
  };
  for (const CasSeances& c : cas) {
    const std::vector<TypeSeance> seances =
        CalculerSeances(c.Mode, c.Profs, c.Groupes, c.RessEleves, c.Duree, c.Periode);
    // This has to be an ASSERT: the loop below indexes Attendues with positions from the result,
    // and a longer result would read past its end.
    ASSERT_EQ(seances.size(), c.Attendues.size()) << c.Nom;
    for (size_t i = 0; i < seances.size(); ++i) {
      const TypeSeance& s = seances[i];
      const TypeSeance& a = c.Attendues[i];
      // The fortnight is cast to int so that a failure prints it as a number.
      EXPECT_EQ(s, a) << c.Nom << ", séance " << i << ": teacher " << s.IPrecProf << " group "
                      << s.IPrecGroupe << " fortnight " << int(s.Frequence) << " offset "
                      << s.PlaceRelative << " duration " << s.Duree;
    }
  }
}

struct CasRefus {
  std::string Nom;
  TypeModeRepartitionCours Mode;
  size_t Profs, Groupes;
  uint32_t Duree;
  TypeGenrePeriode Periode;
  // When false, the check receives a null course, which it must answer with its own refusal
  // instead of reading the duration or the period.
  bool CoursExiste;
  // Empty: accepted.
  std::string Message;
};

// An accepted case returns true and a refused one throws with the exact text, so the wording,
// quotes and accents included, is part of what is checked.
TEST(RepartitionCours, ACourseOrPrecisionsThatDoNotFitTheModeAreRefusedFirst) {
  const std::string duree =
      "La durée du cours est insuffisante pour le mode de répartition \"Alterner les groupes\".";
  const std::string quinzaine =
      "Le mode de répartition \"standard quinzaine\" ne peut pas être affecté à un cours en "
      "quinzaine.";
  const std::string deuxProfs =
      "Le mode de répartition \"Standard quinzaine\" ne peut être affecté qu'à des cours ayant "
      "obligatoirement 2 professeurs.";
  const std::string bornes = "Le nombre de précisions ne convient pas à ce mode de répartition";
  // Alternating needs at least one place per group: 3 groups on 2 places are refused for the
  // duration, while 2 teachers for 3 groups on 3 places pass that test and are refused for their
  // number.
  const std::vector<CasRefus> cas = {
      {"no teacher precision", rModeRepartitionStd, 0, 2, 2, AB, true,
       "Les précisions de ce cours sont incohérentes."},
      {"course gone", rModeRepartitionStd, 1, 2, 2, AB, false,
       "Le cours à répartir n'existe plus."},
      {"mode 7", static_cast<TypeModeRepartitionCours>(7), 1, 2, 2, AB, true,
       "Mode de répartition incohérent"},
      {"Std fits", rModeRepartitionStd, 2, 2, 1, AB, true, ""},
      {"Std, fewer teachers than groups", rModeRepartitionStd, 2, 3, 1, AB, true, bornes},
      {"Alternance, one teacher, one place", rModeRepartitionAlternance, 1, 2, 1, AB, true, duree},
      {"Alternance, one teacher, one group", rModeRepartitionAlternance, 1, 1, 2, AB, true, bornes},
      {"Alternance, 3 groups on 2 places", rModeRepartitionAlternance, 3, 3, 2, AB, true, duree},
      {"Alternance, fewer teachers than groups", rModeRepartitionAlternance, 2, 3, 3, AB, true,
       bornes},
      {"Quinzaines on a week-A course", rModeRepartitionQuinzaines, 2, 2, 2, A, true, quinzaine},
      {"Quinzaines, three groups", rModeRepartitionQuinzaines, 2, 3, 2, AB, true, deuxProfs},
      {"Quinzaines, three teachers", rModeRepartitionQuinzaines, 3, 2, 2, AB, true, bornes},
      {"QuinzainesClasses, three teachers", rModeRepartitionQuinzainesClasses, 3, 2, 2, AB, true,
       ""},
      {"AlternanceQuinzaines, one place", rModeRepartitionAlternanceQuinzaines, 2, 2, 1, AB, true,
       duree},
      {"AlternanceQuinzaines, one teacher", rModeRepartitionAlternanceQuinzaines, 1, 2, 2, AB, true,
       bornes},
      {"AlternanceQuinzaines fits", rModeRepartitionAlternanceQuinzaines, 2, 2, 2, AB, true, ""},
  };
  for (const CasRefus& c : cas) {
    TypeCours cours;
    cours.Duree = c.Duree;
    cours.Periode = c.Periode;
    // Both ways out are checked against Message: a return fails unless it is empty, and a throw
    // fails unless the text matches, so a case cannot pass by taking the wrong path.
    try {
      EXPECT_TRUE(
          VerifierModeRepartition(c.CoursExiste ? &cours : nullptr, c.Mode, c.Profs, c.Groupes))
          << c.Nom;
      EXPECT_EQ(c.Message, "") << c.Nom << ": accepted";
    } catch (const ERepartitionCoursComplexe& e) {
      EXPECT_EQ(e.what(), c.Message) << c.Nom;
    }
  }
  TypeCours cours;
  // False without an exception is the third answer: the mode is valid but there is nothing to
  // create, which agrees with the empty list expected for it in the séances test.
  EXPECT_FALSE(VerifierModeRepartition(&cours, rModeRepartitionQuelconque, 1, 1))
      << "Quelconque generates nothing";
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Link and result errors must come out as ERepartitionCoursComplexe with one fixed message, while
// an unrelated error must keep its own type and text.
TEST(AnomaliesRepartition, LinkAndResultErrorsBecomeTheAnomalyToReportOthersPass) {
  const std::string anomalie =
      "Des anomalies ont été détectées sur votre base de données.\r\n"
      "Veuillez contactez le service d'assistance d'Quelm Sorbalint.";
  const struct {
    const char* Nom;
    std::function<void()> Creation;
    bool Anomalie;
  } cas[] = {
      {"link", [] { throw EErreurLienParties(); }, true},
      {"one of its kinds", [] { throw EErreurLienPartiesMemePartie(); }, true},
      {"result", [] { throw EResultat(); }, true},
      {"other", [] { throw EArgumentInvalide("valeur génération invalide"); }, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    try {
      CreerEnSignalantAnomalies(c.Creation);
      // Reached only if the callback's exception was swallowed, which would leave the caller
      // believing the creation had succeeded.
      ADD_FAILURE() << "nothing raised";
    } catch (const ERepartitionCoursComplexe& e) {
      // The handler that runs shows the type that came out, and the flag tells whether that type
      // was the right one for this case.
      EXPECT_TRUE(c.Anomalie);
      EXPECT_EQ(e.Message(), anomalie);
    } catch (const EArgumentInvalide& e) {
      EXPECT_FALSE(c.Anomalie);
      EXPECT_EQ(e.Message(), "valeur génération invalide");
    }
  }
  bool faite = false;
  // Without an exception the callback simply runs and nothing is raised.
  CreerEnSignalantAnomalies([&] { faite = true; });
  EXPECT_TRUE(faite);
}

}  // namespace
}  // namespace calvane

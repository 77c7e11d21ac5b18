/*
 * Checks that each tested diagnostic produces its own class of violation, and how some of those
 * classes work out what a course contributes. Tests build a description with Pre, pass it to
 * InstancierViolation and then question the result through ContributionCoursCourant. The classes
 * come from a process-wide registry, filled before the suite and reset after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "timetable/tests/contraintes/CousinsEssai.h"
#include "timetable/violations/MrvDefViolations.h"

namespace calvane {
namespace {

// Without DeclarerClassesViolations, InstancierViolation would give the base class for every
// diagnostic. The reset at the end keeps these declarations from reaching other suites in the same
// process.
class DefViolations : public essai::TCousinsEssai, public ::testing::Test {
 protected:
  static void SetUpTestSuite() { DeclarerClassesViolations(); }
  static void TearDownTestSuite() { InitialiserClassesViolation(); }

  DefViolations() { FProf = NouveauProfesseur("Martin"); }
  // A breach of the teacher's over the whole week on every week.
  TypePreViolation Pre(TypeDiagnostic ADiagnostic) const {
    TypePreViolation pre;
    pre.FIdentite.FGenreRessource = Professeur;
    pre.FIdentite.FNumeroRessource = FProf;
    pre.FIdentite.FDiagnostic = ADiagnostic;
    pre.FIdentite.FPlage = pvSemaine;
    pre.FDomaine = TypeDomaine::Plein();
    pre.FDebutComplicite = 0;
    pre.FDureeComplicite = FInfo.PlacesParSemaine;
    // One past the last place of the week, so the span starting here never meets the places of the
    // breach.
    pre.FDebutDP = FInfo.PlacesParSemaine;
    return pre;
  }
  // Each call creates a new course. The link to the teacher matters because the breach is the
  // teacher's.
  uint32_t CoursDuProf(uint32_t APlace, uint32_t ADuree = 1) {
    const uint32_t numero = Cours(ADuree, Pose, APlace);
    FEssai.Lien(numero, Professeur, FProf);
    return numero;
  }
  uint32_t FProf = 0;
};

struct TypeCasClasse {
  TypeDiagnostic Diagnostic;
  // Held by pointer because std::type_info cannot be copied; the object typeid refers to lives
  // until the program ends.
  const std::type_info* Classe;
};

TEST_F(DefViolations, EachDiagnosticMakesItsKind) {
  const TypeCasClasse cas[] = {
      {DiagMaximumHoraireRessourceJourneeAB, &typeid(TViolationPotentielle)},
      {DiagMaximumHoraireMatiereSoirQ, &typeid(TViolationCumulMatiereSymetrique)},
      {DiagPoidsPedagogiquesMatin, &typeid(TViolationPoidsPedagogiques)},
      {DiagSuccessionMatiere, &typeid(TViolationSuccessionMatiere)},
      {DiagMatieresIncompatiblesDeuxJours, &typeid(TViolationIncompatibiliteMatieres)},
      {DiagSitesIncompatiblesDureeTrajet, &typeid(TViolationSite)},
      {DiagPlageHoraireGarantie, &typeid(TViolationRepartitionDemiJournees)},
      {DiagJoursEcourtesGarantis, &typeid(TViolationJoursEcourtesGarantis)},
      {DiagDemiPensionPasDeService, &typeid(TViolationDemiPension)},
      {DiagPicOccupation, &typeid(TViolationPicOccurrences)},
      {DiagEnchainementImposeDemiJournee, &typeid(TViolationSuccessionImposee)},
      {DiagOrdreHebdo, &typeid(TViolationOrdreHebdo)},
  };
  for (const TypeCasClasse& c : cas) {
    const std::unique_ptr<TViolationPotentielle> violation =
        InstancierViolation(*FEssai.Base, Pre(c.Diagnostic));
    // Applied to the dereferenced pointer, typeid gives the dynamic type and compares it exactly.
    // A subclass would not pass for its base, which matters for the first row, where the base
    // class itself is expected.
    EXPECT_TRUE(typeid(*violation) == *c.Classe) << TexteDiagnostic(c.Diagnostic);
  }
}

TEST_F(DefViolations, TheSlaveOfAPairAddsNoQuantityAndNamesItsMaster) {
  const uint32_t maitre = CoursDuProf(0);
  const uint32_t esclave = CoursDuProf(1);
  TypePreViolation pre = Pre(DiagSitesIncompatiblesHeureTransition);
  pre.FCoursMaitre = maitre;
  pre.FCoursEsclave = esclave;
  const std::unique_ptr<TViolationPotentielle> violation = InstancierViolation(*FEssai.Base, pre);
  TypeInfosPoseViolation infos;
  // Starts at a value that is not expected, so the 0 checked below proves that the call wrote it.
  uint32_t numeroMaitre = 99;
  const TypeContributionViolation deMaitre =
      violation->ContributionCoursCourant(maitre, infos, true, numeroMaitre);
  EXPECT_EQ(numeroMaitre, 0u);
  EXPECT_EQ(deMaitre.FNumeroCompliceEsclave, esclave);
  EXPECT_EQ(deMaitre.FQuantiteContribuee.Places(), 1);
  // The quantity of a pair is carried by its master alone, so summing both contributions gives 1
  // and not 2. The slave still returns its weeks, and the last argument receives the number of the
  // master to look up.
  const TypeContributionViolation dEsclave =
      violation->ContributionCoursCourant(esclave, infos, false, numeroMaitre);
  EXPECT_EQ(numeroMaitre, maitre);
  EXPECT_EQ(dEsclave.FQuantiteContribuee, TypeQuantiteViolation{});
  EXPECT_EQ(dEsclave.FDomaineContribue, TypeDomaine::Plein());
  // Another pair of courses is another violation.
  TypePreViolation autre = pre;
  // The identity is unchanged and only the slave differs, which is enough to prevent a merge. An
  // equal description does merge, even though it belongs to a separate object.
  autre.FCoursEsclave = maitre;
  EXPECT_FALSE(violation->EstFusionnableAvec(*InstancierViolation(*FEssai.Base, autre)));
  EXPECT_TRUE(violation->EstFusionnableAvec(*InstancierViolation(*FEssai.Base, pre)));
}

TEST_F(DefViolations, ACourseOutsideEveryActiveLunchServiceDoesNotContribute) {
  // Only service 0 is made active here, starting at place 4. The course on places 1 and 2 ends
  // before it and contributes no week at all.
  Grille().SetServiceDemiPensionActif(0, true);
  Grille().SetDebutServiceDemiPension(0, 4);
  Grille().SetFinServiceDemiPension(0, 6);
  const std::unique_ptr<TViolationPotentielle> violation =
      InstancierViolation(*FEssai.Base, Pre(DiagDemiPensionPasDeService));
  TypeInfosPoseViolation infos;
  uint32_t maitre = 0;
  EXPECT_TRUE(violation->ContributionCoursCourant(CoursDuProf(1, 2), infos, true, maitre)
                  .FDomaineContribue.EstVide());
  // Places 3 and 4 reach into the service. The quantity is a set of bits, one per service, so
  // service 0 gives 1 << 0 = 1; this is not a number of places.
  const TypeContributionViolation midi =
      violation->ContributionCoursCourant(CoursDuProf(3, 2), infos, true, maitre);
  EXPECT_FALSE(midi.FDomaineContribue.EstVide());
  EXPECT_EQ(midi.FQuantiteContribuee.Entier(0), 1);
}

// The quantity holds two integers per day, the early side then the late side, at 2 * day and 2 *
// day + 1. The second course is on day 1, so its early breach is read at index 2 and the untouched
// late side at index 3.
TEST_F(DefViolations, AShortenedDayBreachByACourseWithinBothLimitsGivesNothing) {
  ContraintesProfesseur(FProf, [](TypeContraintesProfesseur& ALigne) {
    ALigne.JoursEcourtesAuPlusTotGarantis = 1;
    ALigne.NombreHeuresEcourteesAuPlusTot = 2;
    ALigne.JoursEcourtesAuPlusTardGarantis = 1;
    ALigne.NombreHeuresEcourteesAuPlusTard = 2;
  });
  const std::unique_ptr<TViolationPotentielle> violation =
      InstancierViolation(*FEssai.Base, Pre(DiagJoursEcourtesGarantis));
  TypeInfosPoseViolation infos;
  uint32_t maitre = 0;
  // Places 3 and 4 of the first day fall within both two-hour limits, so the domain is empty
  // although the teacher has the course.
  EXPECT_TRUE(violation->ContributionCoursCourant(CoursDuProf(3, 2), infos, true, maitre)
                  .FDomaineContribue.EstVide());
  // Tuesday's first place is before the shortened start.
  const TypeContributionViolation tot =
      violation->ContributionCoursCourant(CoursDuProf(kParJour, 1), infos, true, maitre);
  EXPECT_FALSE(tot.FDomaineContribue.EstVide());
  EXPECT_EQ(tot.FQuantiteContribuee.Entier(2), 1);
  EXPECT_EQ(tot.FQuantiteContribuee.Entier(3), 0);
}

}  // namespace
}  // namespace calvane

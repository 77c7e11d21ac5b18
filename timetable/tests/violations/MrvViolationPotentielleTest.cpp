/*
 * Tests the base class of violations: what a course contributes, which violations may merge, the
 * trace text, and the registry that chooses a class for a diagnostic. The fixture sets up a
 * demonstration school with one teacher; Cours adds a course, PreViolation describes a breach for
 * that teacher, and Contribution puts the two together. A contribution is the number of places the
 * course shares with the span of its accomplices, together with the weeks concerned.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "timetable/violations/MrvViolationPotentielle.h"

namespace calvane {
namespace {

// The gap at week 5 makes the trace show both a range and a lone week. All these weeks lie within
// the 1 to 40 of the courses, so a contribution keeps them whole.
TypeDomaine SemainesUnAQuatreEtSix() {
  TypeDomaine semaines = essai::SemainesBaseXiMrv(1, 4);
  semaines.AjouterSemaine(6);
  return semaines;
}

class ViolationPotentielle : public ::testing::Test {
 protected:
  ViolationPotentielle() {
    auto& professeurs = FEcole.Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = "Prof violation";
    professeur.Ident = 700001;
    // The qualified name calls the base class's Creer directly; the number it returns identifies
    // the teacher in the links and violations.
    FProfesseur = professeurs.TCustomXi::Creer(&professeur);
  }

  // A course of ADuree places at APlace, its teacher on weeks 1 to 40 or none.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, bool AAvecProfesseur = true) {
    const uint32_t numero = FEcole.NouveauCours(APlace, essai::SemainesBaseXiMrv(1, 40));
    auto& cours = FEcole.Table<TXiCours>();
    // This is a copy of the row, so the changes below reach the table only through Modifier.
    TypeCours ligne = cours.Donnees(numero);
    ligne.Duree = ADuree;
    // The course is its own father.
    ligne.NumeroCoursPere = numero;
    cours.Modifier(numero, ligne);
    // Without this link the teacher is not on the course, which then contributes nothing even
    // where the places overlap.
    if (AAvecProfesseur) FEcole.Lien(numero, Professeur, FProfesseur);
    return numero;
  }
  TypePreViolation PreViolation(uint32_t ADebutComplicite, uint32_t ADureeComplicite,
                                TypePlageViolation APlage = pvJournee) const {
    TypePreViolation pre;
    pre.FIdentite.FGenreRessource = Professeur;
    pre.FIdentite.FNumeroRessource = FProfesseur;
    pre.FIdentite.FPremierJour = 1;
    pre.FIdentite.FDernierJour = 1;
    pre.FIdentite.FPlage = APlage;
    pre.FIdentite.FDiagnostic = DiagPlageHoraireGarantie;
    pre.FDomaine = SemainesUnAQuatreEtSix();
    // Beyond the spans of accomplices used in these tests, so the lunch break plays no part unless
    // a case moves it.
    pre.FDebutDP = 50;
    pre.FDebutComplicite = ADebutComplicite;
    pre.FDureeComplicite = ADureeComplicite;
    pre.FCoursMaitre = 7;
    return pre;
  }
  // The violation is local, but the contribution is returned by value and outlives it. The checks
  // use EXPECT because ASSERT cannot be used in a function that returns a value.
  TypeContributionViolation Contribution(const TypePreViolation& APre, uint32_t ACours) {
    TViolationPotentielle violation(*FEcole.FBase, APre);
    TypeInfosPoseViolation infos;
    // A start value other than 0 shows that the call really writes it.
    uint32_t maitre = 99;
    const TypeContributionViolation contribution =
        violation.ContributionCoursCourant(ACours, infos, true, maitre);
    EXPECT_EQ(maitre, 0u);
    // The default infos name no place to test, so the course's own place in the table is used and
    // reported back.
    EXPECT_EQ(infos.PlaceTestee, FEcole.Table<TXiCours>().Donnees(ACours).Place);
    return contribution;
  }

  essai::TEcoleDemoEssai FEcole{1, 1};
  uint32_t FProfesseur = 0;
};

// One row of the table below. Places is the expected quantity, and 0 also means that an empty
// domain is expected.
struct CasContribution {
  const char* Nom;
  uint32_t Place;
  uint32_t DebutComplicite;
  uint32_t DureeComplicite;
  TypePlageViolation Plage;
  uint32_t DebutDP;
  bool AvecProfesseur;
  int32_t Places;
};

class ContributionCours : public ViolationPotentielle,
                          public ::testing::WithParamInterface<CasContribution> {};

TEST_P(ContributionCours, CompteLesPlacesPartageesAvecLesComplices) {
  const CasContribution& cas = GetParam();
  const uint32_t cours = Cours(cas.Place, 3, cas.AvecProfesseur);
  TypePreViolation pre = PreViolation(cas.DebutComplicite, cas.DureeComplicite, cas.Plage);
  pre.FDebutDP = cas.DebutDP;
  // Two places of lunch from DebutDP; only the wildcard range pvMatinOuSoir counts them.
  pre.FDureeDP = 2;
  const TypeContributionViolation contribution = Contribution(pre, cours);
  EXPECT_EQ(contribution.FQuantiteContribuee.Places(), cas.Places);
  EXPECT_EQ(contribution.FDomaineContribue,
            cas.Places != 0 ? SemainesUnAQuatreEtSix() : TypeDomaine());
  EXPECT_EQ(contribution.FNumeroCompliceEsclave, 0u);
  EXPECT_EQ(contribution.FNumeroPereDeCompliceEsclave, 0u);
}

// Each course lasts 3 places. From 10 it covers 10 to 12 and shares 11 and 12 with accomplices on
// 11 to 14, giving 2; from 15 it shares none; from 12 it shares only place 12 with 11 to 12. On 11
// to 13 inside 10 to 15 it shares 3, and the wildcard range adds the 2 places of a lunch starting
// at 12, giving 5. The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cas, ContributionCours,
    ::testing::Values(
        CasContribution{"AvantLesComplices", 10, 11, 4, pvJournee, 50, true, 2},
        CasContribution{"ApresLesComplices", 15, 11, 4, pvJournee, 50, true, 0},
        CasContribution{"DansLesComplices", 12, 11, 2, pvJournee, 50, true, 1},
        CasContribution{"JokerAChevalSurLaDemiPension", 11, 10, 6, pvMatinOuSoir, 12, true, 5},
        CasContribution{"JokerSansDemiPension", 11, 10, 6, pvMatinOuSoir, 50, true, 3},
        CasContribution{"JourneeAChevalSurLaDemiPension", 11, 10, 6, pvJournee, 12, true, 3},
        CasContribution{"RessourceAbsenteDuCours", 10, 11, 4, pvJournee, 50, false, 0}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(ViolationPotentielle, LePereDeposeGardeLaPlaceTesteeEtLesSemainesDeLaFrequence) {
  const uint32_t cours = Cours(30, 3);
  TViolationPotentielle violation(*FEcole.FBase, PreViolation(11, 4));
  // The table still has the course at place 30, where it would share nothing with 11 to 14. The
  // tested place 10 is used instead, giving places 11 and 12, and SemaineAB removes none of the
  // weeks.
  TypeInfosPoseViolation infos{true, 10, SemaineAB};
  uint32_t maitre = 0;
  const TypeContributionViolation contribution =
      violation.ContributionCoursCourant(cours, infos, false, maitre);
  EXPECT_EQ(infos.PlaceTestee, 10u);
  EXPECT_EQ(contribution.FQuantiteContribuee.Places(), 2);
  EXPECT_EQ(contribution.FDomaineContribue, SemainesUnAQuatreEtSix());
}

TEST_F(ViolationPotentielle, DesIdentitesQuiNeDifferentQueParLaContrainteMatiereNeFusionnentPas) {
  TypePreViolation pre = PreViolation(8, 2);
  TViolationPotentielle premiere(*FEcole.FBase, pre);
  TViolationPotentielle meme(*FEcole.FBase, pre);
  // Changed only after the first two violations are built; the test relies on them keeping the
  // earlier identity. The subject constraint counts for merging but not for deciding whether the
  // resource is the same.
  pre.FIdentite.FNumeroContrainteMatiere = 3;
  TViolationPotentielle autre(*FEcole.FBase, pre);
  EXPECT_TRUE(premiere.EstFusionnableAvec(meme));
  EXPECT_FALSE(premiere.EstFusionnableAvec(autre));
  EXPECT_TRUE(premiere.ConcerneLaMemeRessourceQue(autre.Identite()));
}

TEST_F(ViolationPotentielle, LaTraceFinitParLesSemainesEtLesPlacesDesComplices) {
  TViolationPotentielle violation(*FEcole.FBase, PreViolation(8, 2));
  const std::string texte = violation.FormatViolation();
  // The last place is inclusive: a start of 8 and a length of 2 give 8-9.
  const std::string fin = "dom [1..4,6] complicite 8-9";
  // Stops the test on a short text; the unsigned subtraction below would otherwise wrap and make
  // substr throw.
  ASSERT_GE(texte.size(), fin.size());
  EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin) << texte;
  EXPECT_EQ(texte.rfind("diag ", 0), 0u) << texte;
  EXPECT_NE(texte.find(" ress " + std::to_string(FProfesseur) +
                       " [Professeur] jours 1-1 plage "
                       "journée "),
            std::string::npos)
      << texte;
}

// Differs from its base only in its text, which lets a test see which class the registry chose.
// Creer has the signature that DeclarerClasseViolation accepts.
class ViolationDeclaree : public TViolationPotentielle {
 public:
  using TViolationPotentielle::TViolationPotentielle;
  std::string FormatViolation() const override { return "declaree"; }
  static std::unique_ptr<TViolationPotentielle> Creer(TBaseXiMrv& ABase,
                                                      const TypePreViolation& APreViolation) {
    return std::make_unique<ViolationDeclaree>(ABase, APreViolation);
  }
};

TEST_F(ViolationPotentielle, LeRegistreDonneLaClasseDeclareeOuLaClasseDeBase) {
  // The registry is shared by the process, so earlier declarations are cleared before the base
  // class can be expected.
  InitialiserClassesViolation();
  const TypePreViolation pre = PreViolation(8, 2);
  EXPECT_NE(InstancierViolation(*FEcole.FBase, pre)->FormatViolation(), "declaree");
  DeclarerClasseViolation({DiagPlageHoraireGarantie}, &ViolationDeclaree::Creer);
  EXPECT_EQ(InstancierViolation(*FEcole.FBase, pre)->FormatViolation(), "declaree");
  TypePreViolation autre = pre;
  // A declaration covers only the diagnostics it lists; this one still gets the base class.
  autre.FIdentite.FDiagnostic = DiagDemiJourneeTravaillee;
  EXPECT_NE(InstancierViolation(*FEcole.FBase, autre)->FormatViolation(), "declaree");
  // Checks that a reset forgets the declaration, and also leaves the registry without this test
  // class for the tests that follow.
  InitialiserClassesViolation();
  EXPECT_NE(InstancierViolation(*FEcole.FBase, pre)->FormatViolation(), "declaree");
}

}  // namespace
}  // namespace calvane

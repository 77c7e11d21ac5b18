/*
 * Pins down what CreerJeuDeContraintesCours assembles: which constraints stand at each level and
 * in what order, which settings a set takes from its base, and which reasons each constraint
 * declares. No course is evaluated here; the tests build a set and read it back, recognising
 * constraints by NomClasse. Normal and substitute sets are compared with separate lists, because
 * each kind has constraints that the other lacks. One test also switches reasons off in the
 * context to see when the closed-period constraint still applies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/base/OptionsRequetesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContrainteCours.h"
#include "timetable/contraintes/MrvDefContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/tests/BaseCalculEssai.h"

namespace calvane {
namespace {

using TypeNoms = std::vector<std::string>;

// Keeps the order of the set and its duplicates, so comparing the result with a list checks the
// sequence and the count as well as the names.
TypeNoms NomsDuNiveau(const TJeuDeContraintes& AJeu, TypeNiveauContrainte ANiveau) {
  TypeNoms noms;
  for (const auto& contrainte : AJeu.Contraintes(ANiveau)) noms.push_back(contrainte->NomClasse());
  return noms;
}

// What one kind of set must contain. Niveaux is indexed by the numeric value of
// TypeNiveauContrainte, so its lists have to follow the order of that enum.
struct TypeCasJeu {
  std::string Nom;
  bool PourSubstitut;
  std::array<TypeNoms, kNombreNiveauxContrainte> Niveaux;
};

class DefContraintesCours : public ::testing::TestWithParam<TypeCasJeu> {
 protected:
  // The sets are built on this base. As a fixture member it outlives the set that a test holds as
  // a local variable.
  essai::TBaseCalculEssai FEssai;
};

TEST_P(DefContraintesCours, ChaqueNiveauGardeLesContraintesDontLeJeuProduitLesRaisons) {
  const TypeCasJeu& cas = GetParam();
  const auto jeu = CreerJeuDeContraintesCours(*FEssai.Base, nullptr, cas.PourSubstitut);
  // Stops the test here on a null set, because the lines below dereference it.
  ASSERT_NE(jeu, nullptr);
  EXPECT_EQ(jeu->ContexteCours().PourSubstitut(), cas.PourSubstitut);
  // The cast is checked in both directions: a substitute set must be a TJeuDeContraintesSubstitut,
  // and a normal one must not be.
  EXPECT_EQ(dynamic_cast<TJeuDeContraintesSubstitut*>(jeu.get()) != nullptr, cas.PourSubstitut);
  for (size_t niveau = 0; niveau < kNombreNiveauxContrainte; ++niveau) {
    EXPECT_EQ(NomsDuNiveau(*jeu, static_cast<TypeNiveauContrainte>(niveau)), cas.Niveaux[niveau])
        << niveau;
    // Pointer identity is what counts: each constraint must name the very set that holds it as its
    // own.
    for (const auto& contrainte : jeu->Contraintes(static_cast<TypeNiveauContrainte>(niveau)))
      EXPECT_EQ(contrainte->Jeu(), jeu.get());
  }
}

// The lists are compared in order, so a constraint added to the builder needs its name at the same
// position here. TContrainteMaxHeureRessource stands twice in a row because a set holds two
// instances; the name cannot tell them apart, but the catalogue test below does, by their reasons.
// TContrainteNonSimultaneiteGroupeDeSalles is expected at two levels, the fourth and the last.
INSTANTIATE_TEST_SUITE_P(
    Cas, DefContraintesCours,
    ::testing::Values(
        TypeCasJeu{
            "Normal",
            false,
            {TypeNoms{"TContrainteInitialisationInfosDJ", "TContrainteInitialisationInfosDP"},
             TypeNoms{"TContraintePeriodesClotureesCours",
                      "TContrainteIndisponibilitesEtVoeuxCours"},
             TypeNoms{"TContrainteIndisponibilitesEtVoeuxRessource", "TContrainteRecreation",
                      "TContrainteRegroupementCoursDePartie", "TContrainteRepartitionSemaine"},
             TypeNoms{"TContrainteNonSimultaneiteRessource",
                      "TContrainteNonSimultaneiteGroupeDeSalles",
                      "TContrainteRepartitionQuinzaineMemeMatiere", "TContrainteDeDemiPension",
                      "TContraintePlagesHorairesGaranties", "TContrainteJoursEcourtesGarantis",
                      "TContrainteMaxDemiJourneesTravaillees", "TContrainteSite",
                      "TContrainteMaxHeureRessource", "TContrainteMaxHeureRessource",
                      "TContraintesMatieres", "TContraintePoidsPedagogiques"},
             TypeNoms{"TContrainteNonSimultaneiteGroupeDeSalles"}}},
        TypeCasJeu{
            "Substitut",
            true,
            {TypeNoms{"TContrainteInitialisationInfosDJ", "TContrainteInitialisationInfosDP"},
             TypeNoms{"TContraintePeriodesClotureesCours",
                      "TContrainteIndisponibilitesEtVoeuxCours", "TContrainteJoursFeries"},
             TypeNoms{"TContrainteIndisponibilitesEtVoeuxRessource", "TContrainteRecreation",
                      "TContrainteAbsenceRessource", "TContrainteChangementSemaineGAEV",
                      "TContrainteConseilDeClasse", "TContraintePrioriteRemplacementProf"},
             TypeNoms{"TContrainteNonSimultaneiteRessource",
                      "TContrainteNonSimultaneiteGroupeDeSalles", "TContrainteDeDemiPension",
                      "TContraintePlagesHorairesGaranties", "TContrainteJoursEcourtesGarantis",
                      "TContrainteMaxDemiJourneesTravaillees", "TContrainteSite",
                      "TContrainteMaxHeureRessource", "TContrainteMaxHeureRessource",
                      "TContraintesMatieres", "TContraintePoidsPedagogiques",
                      "TContrainteRemplacementDansTrou", "TContrainteRemplacementOuDejaPresent"},
             TypeNoms{"TContrainteNonSimultaneiteGroupeDeSalles"}}}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

// The closed periods are skipped only when both of their reasons are off.
TEST(DefContraintesCoursPeriodes, LesPeriodesClotureesNeSontSauteesQueSansAucuneDeLeursRaisons) {
  essai::TBaseCalculEssai essai;
  const auto jeu = CreerJeuDeContraintesCours(*essai.Base, nullptr, false);
  // Points into the set, which keeps ownership, so it is valid only as long as jeu lives. It stays
  // null if no constraint has that name, which the assertion after the loop catches.
  const TContrainte* periodes = nullptr;
  for (const auto& contrainte : jeu->Contraintes(ncContrainteDeCours))
    if (contrainte->NomClasse() == "TContraintePeriodesClotureesCours") periodes = contrainte.get();
  ASSERT_NE(periodes, nullptr);
  // The weeks stay full for each case, so the inactive reasons are the only thing that varies.
  const TypeDomaine semaines = TypeDomaine::Plein();
  struct TypeCas {
    TypeDiagnostics Inactifs;
    bool Applicable;
  };
  for (const TypeCas& cas : {TypeCas{{}, true}, TypeCas{{DiagPeriodeCloturee}, true},
                             TypeCas{{DiagChoixSemaineCours}, true},
                             TypeCas{{DiagPeriodeCloturee, DiagChoixSemaineCours}, false}}) {
    // Each call has to replace the reasons of the case before, not add to them. If they added up,
    // the third case would already have both reasons off, and Applicable would answer false where
    // true is expected.
    jeu->Contexte().SetDiagnosticsInactifs(cas.Inactifs);
    EXPECT_EQ(periodes->Applicable(semaines), cas.Applicable) << cas.Inactifs.Nombre();
  }
}

// What the operator sets for the engine reaches every set the builder makes,
// normal or substitute.
TEST(DefContraintesCoursReglages, ChaqueJeuPrendLesReglagesDuMoteurDeLaBase) {
  for (const bool inverses : {false, true}) {
    for (const bool substitut : {false, true}) {
      // A new base for each of the four combinations, so no setting applied for one can reach the
      // next.
      essai::TBaseCalculEssai essai;
      TypeOptionsRequetesMrv options = essai.Base->OptionsRequetes();
      options.ActiverSurdiagnostics = inverses;
      // Two options follow inverses and the other two take its opposite, so a set that read an
      // option from the wrong group would fail in both rounds.
      options.ForcerModeAutomatique = inverses;
      options.OptimiserCousinsPeresHomogenes = !inverses;
      options.EmpecherElevesEnCommunCoursFreres = !inverses;
      // The options must be in the base before the builder runs; the test says nothing about a set
      // that already exists when they change.
      essai.Base->AppliquerOptionsRequetes(options);
      const auto jeu = CreerJeuDeContraintesCours(*essai.Base, nullptr, substitut);
      const std::string cas =
          std::string(inverses ? "inversés" : "initiaux") + (substitut ? " substitut" : " normal");
      EXPECT_EQ(jeu->ActiverSurdiagnostics, inverses) << cas;
      EXPECT_EQ(jeu->OptimiserCousinsPeresHomogenes, !inverses) << cas;
      EXPECT_EQ(jeu->EmpecherElevesEnCommunCoursFreres, !inverses) << cas;
      // The forced mode is seen through its effect. With ForcerModeAutomatique on, asking for
      // cModeManuel still leaves cModeAutomatique; with it off, the requested manual mode is kept.
      jeu->FixerModeAutomatique(cModeManuel);
      EXPECT_EQ(jeu->ModeAutomatique(), inverses ? cModeAutomatique : cModeManuel) << cas;
    }
  }
}

// Which refusals may become violations, and under which reason: the relaxed grid
// only takes the violables whose reason it can relax.
TEST(DefContraintesCoursCatalogue, ChaqueContrainteAnnonceSesRaisonsEtSaRaisonDeViolation) {
  essai::TBaseCalculEssai essai;
  // Shared by three rows: the two initialisation constraints, which announce no violation reason,
  // and TContrainteDeDemiPension, which does.
  const TypeDiagnostics demiJournees = DiagnosticsDemiJournees();
  // One constraint as the catalogue expects it. DiagAucun in Violable means that it announces no
  // reason for a violation.
  struct TypeLigne {
    std::string Classe;
    TypeDiagnostics Diagnostics;
    TypeDiagnostic Violable;
  };
  // The rows follow the walk below, level by level and then in the order of each level, and are
  // matched by position. A constraint inserted in the builder therefore needs its row at the same
  // place, or the rows after it are compared with the wrong constraint.
  const std::vector<TypeLigne> attendu{
      {"TContrainteInitialisationInfosDJ", demiJournees, DiagAucun},
      {"TContrainteInitialisationInfosDP", demiJournees, DiagAucun},
      {"TContraintePeriodesClotureesCours",
       {DiagChoixSemaineCours, DiagPeriodeCloturee},
       DiagAucun},
      {"TContrainteIndisponibilitesEtVoeuxCours",
       {DiagVoeuCours, DiagIndisponibiliteSoupleCours, DiagIndisponibiliteCours,
        DiagChoixSemaineCours},
       DiagAucun},
      {"TContrainteJoursFeries", {DiagJourFerie}, DiagAucun},
      {"TContrainteIndisponibilitesEtVoeuxRessource",
       {DiagVoeuRessource, DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
        DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteDureRessource,
        DiagIndisponibiliteEtablissement},
       DiagAucun},
      {"TContrainteRecreation", {DiagRecreation}, DiagAucun},
      {"TContrainteAbsenceRessource", {DiagAbsenceRessource}, DiagAucun},
      {"TContrainteChangementSemaineGAEV", {DiagChangementSemaineGAEV}, DiagAucun},
      {"TContrainteConseilDeClasse", {DiagPresenceConseil}, DiagAucun},
      {"TContraintePrioriteRemplacementProf",
       {DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2},
       DiagAucun},
      {"TContrainteNonSimultaneiteRessource", {DiagOccupe, DiagOccupeVerrouilleDure}, DiagAucun},
      {"TContrainteNonSimultaneiteGroupeDeSalles",
       {DiagPicOccupation, DiagOccupe, DiagOccupeVerrouilleDure},
       DiagPicOccupation},
      {"TContrainteDeDemiPension", demiJournees, DiagDemiPensionPasDeService},
      {"TContraintePlagesHorairesGaranties", {DiagPlageHoraireGarantie}, DiagPlageHoraireGarantie},
      {"TContrainteJoursEcourtesGarantis", {DiagJoursEcourtesGarantis}, DiagJoursEcourtesGarantis},
      {"TContrainteMaxDemiJourneesTravaillees",
       {DiagDemiJourneeTravaillee},
       DiagDemiJourneeTravaillee},
      {"TContrainteSite",
       {DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
        DiagSitesIncompatiblesNbTransitionsJour, DiagSitesIncompatiblesNbTransitionsHebdo,
        DiagRemplacementHorsMemeSitePresence},
       DiagSitesIncompatiblesHeureTransition},
      // Without the twin weeks, then with them.
      {"TContrainteMaxHeureRessource",
       {DiagMaximumHoraireRessourceJourneeQ, DiagMaximumHoraireRessourceMatinQ,
        DiagMaximumHoraireRessourceSoirQ, DiagMaximumHoraireRessourceMatinOuSoirQ},
       DiagMaximumHoraireRessourceJourneeAB},
      {"TContrainteMaxHeureRessource",
       {DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB,
        DiagMaximumHoraireRessourceSoirAB, DiagMaximumHoraireRessourceMatinOuSoirAB},
       DiagMaximumHoraireRessourceJourneeAB},
      {"TContraintesMatieres", DiagnosticsMatieres(), DiagAucun},
      {"TContraintePoidsPedagogiques",
       {DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin, DiagPoidsPedagogiquesSoir,
        DiagPoidsPedagogiquesMatinOuSoir},
       DiagPoidsPedagogiquesJournee},
      {"TContrainteRemplacementDansTrou", {DiagRemplacementHorsTrou}, DiagAucun},
      {"TContrainteRemplacementOuDejaPresent",
       {DiagRemplacementHorsJourneePresence, DiagRemplacementHorsDemiJourneePresence},
       DiagAucun},
      {"TContrainteNonSimultaneiteGroupeDeSalles",
       {DiagPicOccupation, DiagOccupe, DiagOccupeVerrouilleDure},
       DiagPicOccupation}};
  // The substitute set keeps every constraint but the fortnight balance and the two
  // bonuses, which carry no reason of their own.
  const auto jeu = CreerJeuDeContraintesCours(*essai.Base, nullptr, true);
  // Filled from the real set in the same order as attendu, 25 rows in all: 2, 3, 6, 13 and 1 for
  // the five levels.
  std::vector<TypeLigne> lu;
  for (size_t niveau = 0; niveau < kNombreNiveauxContrainte; ++niveau)
    for (const auto& contrainte : jeu->Contraintes(static_cast<TypeNiveauContrainte>(niveau))) {
      TypeDiagnostic violable = DiagAucun;
      // Violable is reached through either of two types, so both casts are tried. A constraint
      // that is neither is reported but still gets its row, with DiagAucun, which keeps the
      // positions aligned for the comparison.
      if (auto* directe = dynamic_cast<TContrainteCours*>(contrainte.get()))
        violable = directe->Violable().DiagnosticPourViolation();
      else if (auto* indirecte = dynamic_cast<TContrainteIndirecteCours*>(contrainte.get()))
        violable = indirecte->Violable().DiagnosticPourViolation();
      else
        ADD_FAILURE() << contrainte->NomClasse() << " has no violable";
      lu.push_back({contrainte->NomClasse(), contrainte->Diagnostics(), violable});
    }
  // The loop indexes attendu with the positions of lu, so a difference in size must stop the test
  // before it.
  ASSERT_EQ(lu.size(), attendu.size());
  for (size_t i = 0; i < lu.size(); ++i) {
    EXPECT_EQ(lu[i].Classe, attendu[i].Classe) << i;
    // The message carries the position and the class because two pairs of rows share a class name:
    // 18 and 19 (counting from 0) for the hourly maxima, 12 and 24 for the room groups.
    EXPECT_TRUE(lu[i].Diagnostics == attendu[i].Diagnostics) << i << " " << lu[i].Classe;
    EXPECT_EQ(lu[i].Violable, attendu[i].Violable) << i << " " << lu[i].Classe;
  }
}

}  // namespace
}  // namespace calvane

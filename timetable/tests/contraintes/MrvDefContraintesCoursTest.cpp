#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/base/OptionsRequetesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvDefContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/tests/BaseCalculEssai.h"

namespace calvane {
namespace {

using TypeNoms = std::vector<std::string>;

TypeNoms NomsDuNiveau(const TJeuDeContraintes& AJeu, TypeNiveauContrainte ANiveau) {
  TypeNoms noms;
  for (const auto& contrainte : AJeu.Contraintes(ANiveau)) noms.push_back(contrainte->NomClasse());
  return noms;
}

struct TypeCasJeu {
  std::string Nom;
  bool PourSubstitut;
  std::array<TypeNoms, kNombreNiveauxContrainte> Niveaux;
};

class DefContraintesCours : public ::testing::TestWithParam<TypeCasJeu> {
 protected:
  essai::TBaseCalculEssai FEssai;
};

TEST_P(DefContraintesCours, ChaqueNiveauGardeLesContraintesDontLeJeuProduitLesRaisons) {
  const TypeCasJeu& cas = GetParam();
  const auto jeu = CreerJeuDeContraintesCours(*FEssai.Base, nullptr, cas.PourSubstitut);
  ASSERT_NE(jeu, nullptr);
  EXPECT_EQ(jeu->ContexteCours().PourSubstitut(), cas.PourSubstitut);
  EXPECT_EQ(dynamic_cast<TJeuDeContraintesSubstitut*>(jeu.get()) != nullptr, cas.PourSubstitut);
  for (size_t niveau = 0; niveau < kNombreNiveauxContrainte; ++niveau) {
    EXPECT_EQ(NomsDuNiveau(*jeu, static_cast<TypeNiveauContrainte>(niveau)), cas.Niveaux[niveau])
        << niveau;
    for (const auto& contrainte : jeu->Contraintes(static_cast<TypeNiveauContrainte>(niveau)))
      EXPECT_EQ(contrainte->Jeu(), jeu.get());
  }
}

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
  const TContrainte* periodes = nullptr;
  for (const auto& contrainte : jeu->Contraintes(ncContrainteDeCours))
    if (contrainte->NomClasse() == "TContraintePeriodesClotureesCours") periodes = contrainte.get();
  ASSERT_NE(periodes, nullptr);
  const TypeDomaine semaines = TypeDomaine::Plein();
  struct TypeCas {
    TypeDiagnostics Inactifs;
    bool Applicable;
  };
  for (const TypeCas& cas : {TypeCas{{}, true}, TypeCas{{DiagPeriodeCloturee}, true},
                             TypeCas{{DiagChoixSemaineCours}, true},
                             TypeCas{{DiagPeriodeCloturee, DiagChoixSemaineCours}, false}}) {
    jeu->Contexte().SetDiagnosticsInactifs(cas.Inactifs);
    EXPECT_EQ(periodes->Applicable(semaines), cas.Applicable) << cas.Inactifs.Nombre();
  }
}

// What the operator sets for the engine reaches every set the builder makes,
// normal or substitute.
TEST(DefContraintesCoursReglages, ChaqueJeuPrendLesReglagesDuMoteurDeLaBase) {
  for (const bool inverses : {false, true}) {
    for (const bool substitut : {false, true}) {
      essai::TBaseCalculEssai essai;
      TypeOptionsRequetesMrv options = essai.Base->OptionsRequetes();
      options.ActiverSurdiagnostics = inverses;
      options.ForcerModeAutomatique = inverses;
      options.OptimiserCousinsPeresHomogenes = !inverses;
      options.EmpecherElevesEnCommunCoursFreres = !inverses;
      essai.Base->AppliquerOptionsRequetes(options);
      const auto jeu = CreerJeuDeContraintesCours(*essai.Base, nullptr, substitut);
      const std::string cas =
          std::string(inverses ? "inversés" : "initiaux") + (substitut ? " substitut" : " normal");
      EXPECT_EQ(jeu->ActiverSurdiagnostics, inverses) << cas;
      EXPECT_EQ(jeu->OptimiserCousinsPeresHomogenes, !inverses) << cas;
      EXPECT_EQ(jeu->EmpecherElevesEnCommunCoursFreres, !inverses) << cas;
      jeu->FixerModeAutomatique(cModeManuel);
      EXPECT_EQ(jeu->ModeAutomatique(), inverses ? cModeAutomatique : cModeManuel) << cas;
    }
  }
}

}  // namespace
}  // namespace calvane

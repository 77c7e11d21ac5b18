// One best-place run of the constraint set for a two-place course of the
// first class of a generated 1,500-pupil school (50 classes of 30, some 30
// courses a week each) over 40 weeks: the class evaluated with its cousins,
// each day measured once without the course, beside measuring it again at
// every place.
#include <benchmark/benchmark.h>

#include <memory>

#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/grille/ParametresGrille.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace {

using namespace calvane;

// The school, weeks and course that both benchmarks evaluate. The constructor sets the default
// calculation options, then fills the weeks before creating the course over them.
struct TEcoleEvaluationCours {
  TEcoleEvaluationCours() {
    demo.Enrichir(1);
    auto& calculateur = ParametresDeBase<TParametresCalculateur>(*demo.FBase);
    const TypeOptions defauts = RemplirParametresSelonPays().OptionsCalculDef;
    for (size_t genre = 0; genre < defauts.size(); ++genre)
      calculateur.SetOptionsCalcul(static_cast<int32_t>(genre), defauts[genre]);
    for (int32_t semaine = 1; semaine <= 40; ++semaine) semaines.AjouterSemaine(semaine);
    info = ParametresDeBase<TParametresGrille>(*demo.FBase).GetInfoGrilleCalcul();
    cours = demo.NouveauCours(0, semaines);
    auto& table = demo.Table<TXiCours>();
    // This is a copy of the row: the new length and state reach the table only through Modifier.
    TypeCours ligne = table.Donnees(cours);
    ligne.Duree = 2;
    ligne.Etat = EnEchec;
    table.Modifier(cours, ligne);
    // The timed call names the course but not the class, so this link is what ties the class to
    // the evaluation.
    demo.Lien(cours, Classe, demo.FPremiereClasse);
  }
  essai::TEcoleDemoEssai demo{50, 30};
  TypeDomaine semaines;
  TypeInfoGrilleCalcul info;
  uint32_t cours = 0;
};

// The static is built on the first call and shared by both benchmarks, so the school is not
// rebuilt each time the library calls a benchmark function again, and its cost stays outside the
// timed loop.
TEcoleEvaluationCours& EcoleEvaluationCours() {
  static TEcoleEvaluationCours ecole;
  return ecole;
}

void EvaluerCours(benchmark::State& AEtat, bool AAvecCache) {
  TEcoleEvaluationCours& ecole = EcoleEvaluationCours();
  TJeuDeContraintesCours jeu(*ecole.demo.FBase, nullptr,
                             std::make_unique<TContexteContraintesCours>(*ecole.demo.FBase, false),
                             TypeDiagnostics{});
  // The flag is the negative of the parameter and is set before the first run; it belongs to this
  // call's own constraint set, so one variant does not affect the other.
  jeu.SansCacheDepart = !AAvecCache;
  TValeursPlaces grille(ecole.info);
  for (auto _ : AEtat) {
    jeu.AppliquerContraintesCoursNumero(TypeDateEffet{}, ecole.cours, ecole.semaines,
                                        meEvaluerCoursMeilleurePlace, nullptr, nullptr, {}, grille,
                                        cModeAutomatique);
    benchmark::DoNotOptimize(grille.GetValeur(1, 0));
  }
  // The 40 repeats the number of weeks added in the constructor and must change with it. A week of
  // 50 places would give 2,000 per run, whatever the number of iterations.
  AEtat.counters["places"] = static_cast<double>(ecole.info.PlacesParSemaine * 40);
}

void BM_CoursMeilleurePlaceAvecCacheDeJournee(benchmark::State& AEtat) {
  EvaluerCours(AEtat, true);
}
BENCHMARK(BM_CoursMeilleurePlaceAvecCacheDeJournee)->Unit(benchmark::kMillisecond);

void BM_CoursMeilleurePlaceJourneeRemesuree(benchmark::State& AEtat) {
  EvaluerCours(AEtat, false);
}
BENCHMARK(BM_CoursMeilleurePlaceJourneeRemesuree)->Unit(benchmark::kMillisecond);

}  // namespace

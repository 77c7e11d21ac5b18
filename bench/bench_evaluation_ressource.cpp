// Best-place costs of one two-place course for the class of a 1,500-pupil demo
// school (50 classes of 30) over every start place of 40 weeks, with the day's
// baseline measured once per day, beside measuring it again at every place.
#include <benchmark/benchmark.h>

#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/grille/ParametresGrille.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "timetable/contexte/MrvPreContrainte.h"
#include "timetable/evaluation/MrvEvaluerRessource.h"
#include "timetable/masque/MrvMasqueCours.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace {

using namespace calvane;

constexpr int32_t kClasses = 50;
constexpr int32_t kElevesParClasse = 30;
constexpr uint32_t kDuree = 2;

// The school, weeks and course shared by both benchmarks. The course is not linked to the class
// here: the class is handed straight to the evaluation.
struct TEcoleEvaluationRessource {
  TEcoleEvaluationRessource() {
    auto& calculateur = ParametresDeBase<TParametresCalculateur>(*demo.FBase);
    const TypeOptions defauts = RemplirParametresSelonPays().OptionsCalculDef;
    for (size_t genre = 0; genre < defauts.size(); ++genre)
      calculateur.SetOptionsCalcul(static_cast<int32_t>(genre), defauts[genre]);
    for (int32_t semaine = 1; semaine <= 40; ++semaine) semaines.AjouterSemaine(semaine);
    info = ParametresDeBase<TParametresGrille>(*demo.FBase).GetInfoGrilleCalcul();
    // The row keeps the length NouveauCours gives it; the two-place length used in the runs comes
    // from kDuree, through the context, the mask and the call to Appliquer.
    cours = demo.NouveauCours(0, semaines);
  }
  essai::TEcoleDemoEssai demo{kClasses, kElevesParClasse};
  TypeDomaine semaines;
  TypeInfoGrilleCalcul info;
  uint32_t cours = 0;
};

// Built once, on the first call, and kept for later ones, so that neither benchmark times the
// making of the school.
TEcoleEvaluationRessource& EcoleEvaluationRessource() {
  static TEcoleEvaluationRessource ecole;
  return ecole;
}

void EvaluerRessource(benchmark::State& AEtat, bool AAvecCache) {
  TEcoleEvaluationRessource& ecole = EcoleEvaluationRessource();
  TContexteContraintes contexte(ecole.info);
  contexte.CoursAEvaluer.Numero = ecole.cours;
  contexte.CoursAEvaluer.Duree = kDuree;
  TValeursPlaces grille(ecole.info);
  TMasqueCours masque(kDuree, ecole.semaines);
  // Adds the course to the mask once for each place of its length, k = 0 then k = 1, over all the
  // weeks.
  for (uint32_t k = 0; k < kDuree; ++k) masque.Ajouter(ecole.semaines, k, ecole.cours, 0);
  TEvaluationRessource evaluation(*ecole.demo.FBase, ecole.info.PlacesParSemaine, ecole.semaines,
                                  Classe, ecole.demo.FPremiereClasse, true, 3);
  // Has to come before the loop, so that all timed runs of this variant go without the cache. The
  // evaluation is local to this call, so the other benchmark keeps its own setting.
  if (!AAvecCache) evaluation.DesactiverCacheDepart();
  for (auto _ : AEtat) {
    // The same grid serves all iterations, so it is initialised again before each run; that cost
    // is part of the time in both variants.
    grille.Initialiser(&contexte, nullptr, nullptr, ecole.semaines, false);
    evaluation.Appliquer(grille, contexte, &masque, nullptr, ecole.semaines, kDuree, false);
    benchmark::DoNotOptimize(grille.GetValeur(1, 0));
  }
  // Start places per iteration, by which a time can be divided to get the cost of one place. The
  // 40 must follow the weeks added in the constructor.
  AEtat.counters["places"] = static_cast<double>(ecole.info.PlacesParSemaine * 40);
}

void BM_EvaluationAvecCacheDeJournee(benchmark::State& AEtat) {
  EvaluerRessource(AEtat, true);
}
BENCHMARK(BM_EvaluationAvecCacheDeJournee)->Unit(benchmark::kMicrosecond);

void BM_EvaluationJourneeRemesureeAChaquePlace(benchmark::State& AEtat) {
  EvaluerRessource(AEtat, false);
}
BENCHMARK(BM_EvaluationJourneeRemesureeAChaquePlace)->Unit(benchmark::kMicrosecond);

}  // namespace

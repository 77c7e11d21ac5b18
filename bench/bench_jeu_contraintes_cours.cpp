// On generated schools of 500, 1,500 and 3,000 pupils (classes of 30, some 30
// courses a week each, over 40 weeks), the normal constraint set the caches
// build for a base: every placed course checked at its own place, and 100
// best-place runs; each beside a straightforward recomputation that rescans,
// for every start and week, the courses of each of the course's resources.
// Counters: evaluations per second, the direct recomputation's time over the
// set's ("ratio_direct"), the peak resident size, and the allocations of the
// measured passes after a warm-up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "bench/CompteurAllocations.h"
#include "bench/PicMemoire.h"
#include "bench/TailleBanc.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "timetable/contraintes/MrvDefContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace {

using namespace calvane;
using THorloge = std::chrono::steady_clock;

// Times the constraint set on checks of courses at their own place and on best-place searches, and
// sets each against a rescan of the relation and course tables. Schools are built on demand and
// kept by number of classes, so both benchmarks share them. Each benchmark runs one pass as a
// warm-up, times the loop, takes the allocation count, then times a single direct recomputation
// and hands the figures over to be turned into counters. Only the times are compared, not the
// refusals found.
constexpr size_t kMeilleuresPlaces = 100;

// The constructor's order counts: the base is enriched before its image is made, and the
// constraint set comes last, once the courses are listed. Being the last member, the set is also
// destroyed first, while the base it was created from still exists.
struct TEcole {
  explicit TEcole(int32_t AClasses) : demo(AClasses, 30) {
    demo.Enrichir(1);
    image = std::make_unique<essai::TBaseEtImageDemo>(*demo.FBase, TypeVersion{24, 0, 0, 0});
    semaines = essai::SemainesBaseXiMrv(1, 40);
    info = ParametresDeBase<TParametresGrille>(*demo.FBase).GetInfoGrilleCalcul();
    auto& cours = demo.Table<TXiCours>();
    for (uint32_t numero : cours.ListeNumeros().Items()) {
      const TypeCours& ligne = cours.Donnees(numero);
      if ((ligne.Etat == Pose || ligne.Etat == Impose) && ligne.Parente == CoursSimple)
        places.push_back(numero);
    }
    jeu = CreerJeuDeContraintesCours(*demo.FBase, nullptr, false);
  }
  essai::TEcoleDemoEssai demo;
  std::unique_ptr<essai::TBaseEtImageDemo> image;
  TypeDomaine semaines;
  TypeInfoGrilleCalcul info;
  std::vector<uint32_t> places;
  std::unique_ptr<TJeuDeContraintesCours> jeu;
};

TEcole& Ecole(int32_t AClasses) {
  static std::map<int32_t, std::unique_ptr<TEcole>> ecoles;
  // The first request for a size inserts an empty pointer, filled on the next line; later ones
  // find the school ready. The school lives on the heap, so the reference returned stays valid
  // when other sizes are added.
  auto& ecole = ecoles[AClasses];
  if (!ecole) ecole = std::make_unique<TEcole>(AClasses);
  return *ecole;
}

// For each start of ADebuts and each week, whether a course of one of the
// course's resources meets the course there: every such course read again.
size_t RecalculDirect(TEcole& AEcole, uint32_t ANumero, const std::vector<uint32_t>& ADebuts) {
  auto& cours = AEcole.demo.Table<TXiCours>();
  auto& relations = AEcole.demo.Table<TXiRelationCoursRessource>();
  const TypeCours& etudie = cours.Donnees(ANumero);
  // A duration of 0 counts as 1, here and for the other courses below, so that no course has an
  // empty span in the overlap test.
  const uint32_t duree = std::max<uint32_t>(etudie.Duree, 1);
  size_t refus = 0;
  // The count is made per resource: a course that shares both a teacher and a class with the
  // studied one is counted twice for the same start and week.
  for (uint32_t relation : relations.NumerosDeCours(ANumero)) {
    const TypeRelationCoursRessource& lien = relations.Donnees(relation);
    const std::vector<uint32_t> autres =
        relations.NumerosDeRessource(lien.GenreRessource, lien.NumeroRessource);
    for (uint32_t debut : ADebuts)
      for (int32_t semaine = 1; semaine <= 52; ++semaine) {
        if (!AEcole.semaines.Contient(semaine)) continue;
        for (uint32_t autre : autres) {
          const TypeRelationCoursRessource& sien = relations.Donnees(autre);
          // The course is linked to its own resources, so without the first test it would meet
          // itself. The second drops links that do not hold in this week.
          if (sien.NumeroCours == ANumero || !sien.DomaineRelation.Contient(semaine)) continue;
          const TypeCours& ligne = cours.Donnees(sien.NumeroCours);
          // Spans include their start and exclude their end. A course at place 10 lasting 2 meets
          // a start at 11 of duration 1, since 10 < 12 and 11 < 12, but not a start at 12.
          if ((ligne.Etat == Pose || ligne.Etat == Impose) &&
              ligne.DomaineCours.Contient(semaine) && ligne.Place < debut + duree &&
              debut < ligne.Place + std::max<uint32_t>(ligne.Duree, 1))
            ++refus;
        }
      }
  }
  return refus;
}

// The set's seconds cover all the iterations, while the direct seconds cover one pass.
void Compter(benchmark::State& AEtat, size_t AEvaluations, double ASecondesJeu,
             double ASecondesDirect, int64_t AAllocations) {
  const auto iterations = static_cast<double>(AEtat.iterations());
  AEtat.counters["evaluations"] = benchmark::Counter(static_cast<double>(AEvaluations) * iterations,
                                                     benchmark::Counter::kIsRate);
  // The set's time is brought back to one pass first: 2 s over 10 iterations against 1 s direct
  // gives 1 / 0.2 = 5, so a value above 1 means that the set is faster.
  AEtat.counters["ratio_direct"] =
      ASecondesJeu > 0 ? ASecondesDirect / (ASecondesJeu / iterations) : 0;
  AEtat.counters["pic_memoire"] = banc::PicMemoire();
  AEtat.counters["allocations"] = static_cast<double>(AAllocations) / iterations;
}

void BM_ChaqueCoursPoseASaPlace(benchmark::State& AEtat) {
  TEcole& ecole = Ecole(static_cast<int32_t>(AEtat.range(0)));
  auto& cours = ecole.demo.Table<TXiCours>();
  TValeursPlaces grille(ecole.info);
  auto passe = [&] {
    for (uint32_t numero : ecole.places)
      ecole.jeu->DiagnosticCoursASaPlace(TypeDateEffet{}, numero, ecole.semaines, grille, {},
                                         cModeAutomatique);
    benchmark::DoNotOptimize(grille.GetValeur(1, 0));
  };
  passe();
  const int64_t avant = banc::GAllocations;
  const auto debut = THorloge::now();
  for (auto _ : AEtat) passe();
  const double secondesJeu = std::chrono::duration<double>(THorloge::now() - debut).count();
  // Read before the direct recomputation, whose vectors would otherwise be added to the set's
  // allocations.
  const int64_t allocations = banc::GAllocations - avant;
  const auto debutDirect = THorloge::now();
  size_t refus = 0;
  // Each course is tried at one start only, its current place, to match what the set is asked to
  // check.
  for (uint32_t numero : ecole.places)
    refus += RecalculDirect(ecole, numero, {cours.Donnees(numero).Place});
  benchmark::DoNotOptimize(refus);
  const double secondesDirect =
      std::chrono::duration<double>(THorloge::now() - debutDirect).count();
  Compter(AEtat, ecole.places.size(), secondesJeu, secondesDirect, allocations);
}
// With 30 pupils a class, 17, 50 and 100 classes make 510, 1,500 and 3,000 pupils. In the reduced
// run the three sizes are all 2 and share one school.
BENCHMARK(BM_ChaqueCoursPoseASaPlace)
    ->Arg(banc::TailleBanc(17, 2))
    ->Arg(banc::TailleBanc(50, 2))
    ->Arg(banc::TailleBanc(100, 2))
    ->Unit(benchmark::kMillisecond);

void BM_CentMeilleuresPlaces(benchmark::State& AEtat) {
  TEcole& ecole = Ecole(static_cast<int32_t>(AEtat.range(0)));
  // The smaller of the two numbers keeps the end iterator inside the list when a school has fewer
  // than 100 placed courses; all of them are then studied.
  const std::vector<uint32_t> etudies(
      ecole.places.begin(), ecole.places.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                       kMeilleuresPlaces, ecole.places.size())));
  TValeursPlaces grille(ecole.info);
  auto passe = [&] {
    for (uint32_t numero : etudies)
      ecole.jeu->AppliquerContraintesCoursNumero(TypeDateEffet{}, numero, ecole.semaines,
                                                 meEvaluerCoursMeilleurePlace, nullptr, nullptr, {},
                                                 grille, cModeAutomatique);
    benchmark::DoNotOptimize(grille.GetValeur(1, 0));
  };
  passe();
  const int64_t avant = banc::GAllocations;
  const auto debut = THorloge::now();
  for (auto _ : AEtat) passe();
  const double secondesJeu = std::chrono::duration<double>(THorloge::now() - debut).count();
  const int64_t allocations = banc::GAllocations - avant;
  std::vector<uint32_t> debuts(ecole.info.PlacesParSemaine);
  // Every place of the week is a start here, whatever the length of the course.
  for (uint32_t place = 0; place < debuts.size(); ++place) debuts[place] = place;
  const auto debutDirect = THorloge::now();
  size_t refus = 0;
  for (uint32_t numero : etudies) refus += RecalculDirect(ecole, numero, debuts);
  benchmark::DoNotOptimize(refus);
  const double secondesDirect =
      std::chrono::duration<double>(THorloge::now() - debutDirect).count();
  // A best-place search counts as one evaluation, however many starts it weighs, so this rate does
  // not compare directly with that of the checks at a single place.
  Compter(AEtat, etudies.size(), secondesJeu, secondesDirect, allocations);
}
BENCHMARK(BM_CentMeilleuresPlaces)
    ->Arg(banc::TailleBanc(17, 2))
    ->Arg(banc::TailleBanc(50, 2))
    ->Arg(banc::TailleBanc(100, 2))
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Defines the program's main function, which runs the benchmarks registered by all the files
// linked with it; a second definition would clash at link time.
BENCHMARK_MAIN();

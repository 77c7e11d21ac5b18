// The costs the engine's foundations add to every evaluation: a trace point
// with the switch off beside the bare loop, and the diagnostic collector
// beside plain arrays of week sets doing the same recording.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "MesureLimite.h"
#include "schooldata/base/BaseXiMrv.h"
#include "timetable/diagnostics/MrvDiagnostic.h"
#include "timetable/traces/TraceCalculateur.h"

namespace calvane {
namespace {

constexpr int32_t kPointsTrace = 10'000'000;

// The switch is off: each point costs its test.
void BM_PointsTraceCoupes(benchmark::State& AEtat) {
  TTracesCalculateur::Creer();
  OptionsLibrairies().trace.actif = false;
  uint64_t somme = 0;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        for (int32_t i = 0; i < kPointsTrace; ++i) {
          if (TraceActive(tcEvaluationAppel)) Tracer("point");
          somme += static_cast<uint32_t>(i);
          benchmark::DoNotOptimize(somme);
        }
      },
      [&] {
        for (int32_t i = 0; i < kPointsTrace; ++i) {
          somme += static_cast<uint32_t>(i);
          benchmark::DoNotOptimize(somme);
        }
      });
  AEtat.SetItemsProcessed(AEtat.iterations() * kPointsTrace);
  TTracesCalculateur::Liberer();
}
BENCHMARK(BM_PointsTraceCoupes)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr uint32_t kPlaces = 50;
constexpr int32_t kSemaines = 52;
constexpr uint32_t kRessources = 20;

// Every week of every place refused for every resource, as the run records it.
void BM_DiagnosticsAjouter(benchmark::State& AEtat) {
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  TDiagnostics collecteur(*base, kPlaces, TypeDomaine::Plein());
  TypeContexteDiagnostics contexte;
  std::vector<TypeDomaine> tout(kPlaces * kNombreDiagnostics);
  std::vector<TypeDomaine> parRessource(kRessources * kPlaces * kNombreDiagnostics);
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        collecteur.Initialiser(contexte);
        for (uint32_t ressource = 1; ressource <= kRessources; ++ressource) {
          contexte.NumeroRessourceAEvaluer = ressource;
          for (uint32_t place = 0; place < kPlaces; ++place)
            for (int32_t semaine = 1; semaine <= kSemaines; ++semaine)
              collecteur.Ajouter(semaine, place, DiagOccupe, DiagnoPourRessource);
        }
        benchmark::ClobberMemory();
      },
      [&] {
        std::fill(tout.begin(), tout.end(), TypeDomaine());
        std::fill(parRessource.begin(), parRessource.end(), TypeDomaine());
        for (uint32_t ressource = 0; ressource < kRessources; ++ressource)
          for (uint32_t place = 0; place < kPlaces; ++place)
            for (int32_t semaine = 1; semaine <= kSemaines; ++semaine) {
              tout[place * kNombreDiagnostics + DiagOccupe].AjouterSemaine(semaine);
              parRessource[(ressource * kPlaces + place) * kNombreDiagnostics + DiagOccupe]
                  .AjouterSemaine(semaine);
            }
        benchmark::ClobberMemory();
      });
  AEtat.SetItemsProcessed(AEtat.iterations() * kRessources * kPlaces * kSemaines);
}
BENCHMARK(BM_DiagnosticsAjouter)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calvane

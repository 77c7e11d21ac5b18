#include <benchmark/benchmark.h>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/collections/ListeCardinal.h"

namespace calvane {
namespace {

constexpr int32_t KTaille = 100000;

TypeListeCardinal ListePleine() {
  TypeListeCardinal liste;
  for (int32_t i = 0; i < KTaille; ++i) liste.Append(static_cast<uint32_t>(i));
  return liste;
}

void BM_ListeAppend(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    TypeListeCardinal liste;
    for (int32_t i = 0; i < KTaille; ++i) liste.Append(static_cast<uint32_t>(i));
    benchmark::DoNotOptimize(liste.Count());
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KTaille);
}
BENCHMARK(BM_ListeAppend);

// One insertion and one deletion in the middle of 1e5 elements.
void BM_ListeInsertMilieu(benchmark::State& AEtat) {
  TypeListeCardinal liste = ListePleine();
  for (auto _ : AEtat) {
    liste.Insert(KTaille / 2, 7u);
    liste.Delete(KTaille / 2);
  }
  benchmark::DoNotOptimize(liste.Count());
}
BENCHMARK(BM_ListeInsertMilieu);

// Linear search of the last element.
void BM_ListeIndexOf(benchmark::State& AEtat) {
  const TypeListeCardinal liste = ListePleine();
  for (auto _ : AEtat) benchmark::DoNotOptimize(liste.IndexOf(KTaille - 1));
  AEtat.SetItemsProcessed(AEtat.iterations() * KTaille);
}
BENCHMARK(BM_ListeIndexOf);

// Union of the even and the multiples of three below 2e5 (1e5 elements each).
void BM_EnsembleUnion(benchmark::State& AEtat) {
  TypeEnsembleCardinal pairs;
  TypeEnsembleCardinal multiplesDeTrois;
  for (int32_t i = 0; i < KTaille; ++i) {
    pairs.Add(static_cast<uint32_t>(2 * i));
    multiplesDeTrois.Add(static_cast<uint32_t>(3 * i));
  }
  for (auto _ : AEtat) benchmark::DoNotOptimize((pairs + multiplesDeTrois).Count());
  AEtat.SetItemsProcessed(AEtat.iterations() * 2 * KTaille);
}
BENCHMARK(BM_EnsembleUnion);

void BM_EnsembleContains(benchmark::State& AEtat) {
  TypeEnsembleCardinal ensemble;
  for (int32_t i = 0; i < KTaille; ++i) ensemble.Add(static_cast<uint32_t>(2 * i));
  uint32_t x = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(ensemble.Contains(x));
    x = (x + 7919) % (2 * KTaille);
  }
}
BENCHMARK(BM_EnsembleContains);

}  // namespace
}  // namespace calvane

// Appends to the printed-resource list against std::vector.
#include <benchmark/benchmark.h>

#include <vector>

#include "http/chaines/ListeRessourceImp.h"

namespace {

using calvane::TypeListeRessourceImp;
using calvane::TypeRessourceImp;

// The list is created and destroyed inside the timed loop, so an iteration pays for growth from
// empty and for the release as well as for the appends.
void BM_ListeRessourceImpAppend(benchmark::State& AEtat) {
  const int32_t nombre = static_cast<int32_t>(AEtat.range(0));
  for (auto _ : AEtat) {
    TypeListeRessourceImp liste;
    for (int32_t i = 0; i < nombre; ++i)
      liste.Append(
          TypeRessourceImp{static_cast<uint32_t>(i), calvane::TypeGenreRessourceImp::SalleImp});
    benchmark::DoNotOptimize(liste.Count());
  }
}
BENCHMARK(BM_ListeRessourceImpAppend)->Arg(1000)->Arg(100000);

// Same elements, same counts and no reserve: the vector also grows from empty, and its results
// compare with the list's argument by argument.
void BM_VectorPushBack(benchmark::State& AEtat) {
  const int32_t nombre = static_cast<int32_t>(AEtat.range(0));
  for (auto _ : AEtat) {
    std::vector<TypeRessourceImp> liste;
    for (int32_t i = 0; i < nombre; ++i)
      liste.push_back(
          TypeRessourceImp{static_cast<uint32_t>(i), calvane::TypeGenreRessourceImp::SalleImp});
    benchmark::DoNotOptimize(liste.size());
  }
}
BENCHMARK(BM_VectorPushBack)->Arg(1000)->Arg(100000);

}  // namespace

// Writing and reading a million values through the binary formatters.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"

namespace calvane {
namespace {

constexpr int32_t KNombre = 1'000'000;

std::vector<std::string> Chaines() {
  std::vector<std::string> chaines;
  chaines.reserve(KNombre);
  for (int32_t i = 0; i < KNombre; ++i) chaines.push_back("élève numéro " + std::to_string(i));
  return chaines;
}

template <class Formateur>
void EcrireEntiers(benchmark::State& state) {
  TMemoryStream flux;
  for (auto _ : state) {
    flux.Clear();
    Formateur formateur(flux);
    for (int32_t i = 0; i < KNombre; ++i) formateur.EcrireInteger(i);
    benchmark::DoNotOptimize(flux.Memory());
  }
  state.SetItemsProcessed(state.iterations() * KNombre);
  state.SetBytesProcessed(state.iterations() * flux.Size());
}

template <class Formateur>
void LireEntiers(benchmark::State& state) {
  TMemoryStream flux;
  {
    Formateur formateur(flux);
    for (int32_t i = 0; i < KNombre; ++i) formateur.EcrireInteger(i);
  }
  for (auto _ : state) {
    flux.SetPosition(0);
    Formateur formateur(flux);
    int32_t somme = 0, valeur = 0;
    for (int32_t i = 0; i < KNombre; ++i) {
      formateur.LireInteger(valeur);
      somme += valeur;
    }
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(state.iterations() * KNombre);
  state.SetBytesProcessed(state.iterations() * flux.Size());
}

template <class Formateur>
void EcrireChaines(benchmark::State& state) {
  const std::vector<std::string> chaines = Chaines();
  TMemoryStream flux;
  for (auto _ : state) {
    flux.Clear();
    Formateur formateur(flux);
    for (const std::string& chaine : chaines) formateur.EcrireString(chaine);
    benchmark::DoNotOptimize(flux.Memory());
  }
  state.SetItemsProcessed(state.iterations() * KNombre);
  state.SetBytesProcessed(state.iterations() * flux.Size());
}

template <class Formateur>
void LireChaines(benchmark::State& state) {
  TMemoryStream flux;
  {
    Formateur formateur(flux);
    for (const std::string& chaine : Chaines()) formateur.EcrireString(chaine);
  }
  for (auto _ : state) {
    flux.SetPosition(0);
    Formateur formateur(flux);
    std::string chaine;
    size_t total = 0;
    for (int32_t i = 0; i < KNombre; ++i) {
      formateur.LireString(chaine);
      total += chaine.size();
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * KNombre);
  state.SetBytesProcessed(state.iterations() * flux.Size());
}

BENCHMARK_TEMPLATE(EcrireEntiers, TBinaryFormatter)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(LireEntiers, TBinaryFormatter)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(EcrireEntiers, TBinaryFormatterWithSize)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(LireEntiers, TBinaryFormatterWithSize)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(EcrireChaines, TBinaryFormatter)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(LireChaines, TBinaryFormatter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calvane

// Lookups and updates of a cardinal-to-string association on 100,000 keys, against std::map.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "transport/associations/AssociationsCardinal.h"

namespace {

using calvane::Creer;
using calvane::TAssociationCardinalString;

constexpr uint32_t KNombreCles = 100000;

std::vector<uint32_t> Cles() {
  std::vector<uint32_t> cles(KNombreCles);
  std::mt19937 hasard(11);
  for (uint32_t& cle : cles) cle = hasard();
  return cles;
}

void BM_AssociationMiseAJour(benchmark::State& AEtat) {
  const std::vector<uint32_t> cles = Cles();
  for (auto _ : AEtat) {
    auto association = Creer<TAssociationCardinalString>("", false);
    for (uint32_t cle : cles) association->SetValeur(cle, "v");
    for (uint32_t cle : cles) association->SetValeur(cle, "w");
    benchmark::DoNotOptimize(association->Nombre());
  }
}
BENCHMARK(BM_AssociationMiseAJour)->Unit(benchmark::kMillisecond);

void BM_MapMiseAJour(benchmark::State& AEtat) {
  const std::vector<uint32_t> cles = Cles();
  for (auto _ : AEtat) {
    std::map<uint32_t, std::string> modele;
    for (uint32_t cle : cles) modele[cle] = "v";
    for (uint32_t cle : cles) modele[cle] = "w";
    benchmark::DoNotOptimize(modele.size());
  }
}
BENCHMARK(BM_MapMiseAJour)->Unit(benchmark::kMillisecond);

void BM_AssociationLecture(benchmark::State& AEtat) {
  const std::vector<uint32_t> cles = Cles();
  auto association = Creer<TAssociationCardinalString>("", false);
  for (uint32_t cle : cles) association->SetValeur(cle, "v");
  for (auto _ : AEtat)
    for (uint32_t cle : cles) benchmark::DoNotOptimize(association->GetValeur(cle).size());
}
BENCHMARK(BM_AssociationLecture)->Unit(benchmark::kMillisecond);

void BM_MapLecture(benchmark::State& AEtat) {
  const std::vector<uint32_t> cles = Cles();
  std::map<uint32_t, std::string> modele;
  for (uint32_t cle : cles) modele[cle] = "v";
  for (auto _ : AEtat)
    for (uint32_t cle : cles) benchmark::DoNotOptimize(modele.find(cle)->second.size());
}
BENCHMARK(BM_MapLecture)->Unit(benchmark::kMillisecond);

}  // namespace

// Ordering GUIDs, as the maps of services and proxies do: sorting and looking
// up identifiers with their order, against the field-by-field order with the
// last eight bytes compared by memcmp (their order before) and against plain
// pairs of 64-bit words (the limit), in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <vector>

#include "bench/MesureLimite.h"
#include "foundation/objet/Guid.h"

namespace calvane {
namespace {

constexpr size_t KNombreGuids = 100'000;

std::vector<TGUID> Guids() {
  std::vector<TGUID> guids;
  guids.reserve(KNombreGuids);
  for (size_t i = 0; i < KNombreGuids; ++i) guids.push_back(TGUID::Nouveau());
  return guids;
}

// The order field by field, the last eight bytes by memcmp.
bool AvantParChamps(const TGUID& AGauche, const TGUID& ADroite) {
  if (AGauche.D1 != ADroite.D1) return AGauche.D1 < ADroite.D1;
  if (AGauche.D2 != ADroite.D2) return AGauche.D2 < ADroite.D2;
  if (AGauche.D3 != ADroite.D3) return AGauche.D3 < ADroite.D3;
  return std::memcmp(AGauche.D4.data(), ADroite.D4.data(), 8) < 0;
}

using TMots = std::array<uint64_t, 2>;

void TrierGuids(benchmark::State& AEtat, bool AParChamps) {
  const std::vector<TGUID> guids = Guids();
  std::vector<TMots> mots;
  for (const TGUID& g : guids) mots.push_back(g.Mots());
  std::vector<TGUID> copie;
  std::vector<TMots> copieMots;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        copie = guids;
        if (AParChamps)
          std::sort(copie.begin(), copie.end(), AvantParChamps);
        else
          std::sort(copie.begin(), copie.end());
        benchmark::DoNotOptimize(copie.data());
      },
      [&] {
        copieMots = mots;
        std::sort(copieMots.begin(), copieMots.end());
        benchmark::DoNotOptimize(copieMots.data());
      });
}
BENCHMARK_CAPTURE(TrierGuids, ordre_sur_deux_mots, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrierGuids, ordre_par_champs_et_memcmp, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Look-ups in a map of 1,000 services by GUID.
void ChercherGuids(benchmark::State& AEtat) {
  std::vector<TGUID> guids = Guids();
  guids.resize(1000);
  std::map<TGUID, int32_t> carte;
  std::map<TMots, int32_t> carteMots;
  for (size_t i = 0; i < guids.size(); ++i) {
    carte[guids[i]] = static_cast<int32_t>(i);
    carteMots[guids[i].Mots()] = static_cast<int32_t>(i);
  }
  std::vector<TMots> mots;
  for (const TGUID& g : guids) mots.push_back(g.Mots());
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        int64_t somme = 0;
        for (const TGUID& g : guids) somme += carte.find(g)->second;
        benchmark::DoNotOptimize(somme);
      },
      [&] {
        int64_t somme = 0;
        for (const TMots& m : mots) somme += carteMots.find(m)->second;
        benchmark::DoNotOptimize(somme);
      });
}
BENCHMARK(ChercherGuids)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace calvane

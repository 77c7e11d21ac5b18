// Deflating a reply body as the server does it (DeflateBrut: a per-thread state reset for each
// body, sized to small bodies), beside bare zlib resetting one 32 KB-window, memory-level-9
// state for each body, for bodies from a few hundred bytes to past the small state's size, and
// beside bare zlib with the small bodies' own state.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <string>

#include "http/tests/InflateIndependant.h"
#include "platform/compression/Deflate.h"

namespace {

using calvane::DeflateBrut;

void BM_DeflateCorps(benchmark::State& AEtat) {
  const std::string corps = calvane::essai::TexteRepetitif(static_cast<size_t>(AEtat.range(0)));
  size_t sortie = 0;
  for (auto _ : AEtat) {
    std::string octets = DeflateBrut(corps);
    sortie = octets.size();
    benchmark::DoNotOptimize(octets.data());
  }
  AEtat.counters["octets_deflates"] = static_cast<double>(sortie);
}
BENCHMARK(BM_DeflateCorps)->Arg(427)->Arg(1500)->Arg(4096)->Arg(4097)->Arg(16384);

// Bare zlib with the state's window bits and memory level, its output buffer made once: what a
// body's deflate costs beyond its own bytes is the difference with DeflateBrut.
void DeflateZlibNu(benchmark::State& AEtat, int ABitsFenetre, int ANiveauMemoire) {
  const std::string corps = calvane::essai::TexteRepetitif(static_cast<size_t>(AEtat.range(0)));
  z_stream flux{};
  deflateInit2(&flux, 1, Z_DEFLATED, -ABitsFenetre, ANiveauMemoire, Z_DEFAULT_STRATEGY);
  std::string octets(deflateBound(&flux, corps.size()), '\0');
  for (auto _ : AEtat) {
    deflateReset(&flux);
    flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(corps.data()));
    flux.avail_in = static_cast<uInt>(corps.size());
    flux.next_out = reinterpret_cast<Bytef*>(octets.data());
    flux.avail_out = static_cast<uInt>(octets.size());
    if (deflate(&flux, Z_FINISH) != Z_STREAM_END) AEtat.SkipWithError("deflate");
    benchmark::DoNotOptimize(octets.data());
  }
  AEtat.counters["octets_deflates"] = static_cast<double>(flux.total_out);
  deflateEnd(&flux);
}

void BM_DeflateZlibNu(benchmark::State& AEtat) {
  DeflateZlibNu(AEtat, 15, 9);
}
BENCHMARK(BM_DeflateZlibNu)->Arg(427)->Arg(1500)->Arg(4096)->Arg(4097)->Arg(16384);

// The small bodies' state (a 4 KB window, memory level 4), as DeflateBrut takes it up to 4 KB.
void BM_DeflateZlibNuPetitEtat(benchmark::State& AEtat) {
  DeflateZlibNu(AEtat, 12, 4);
}
BENCHMARK(BM_DeflateZlibNuPetitEtat)->Arg(427)->Arg(1500)->Arg(4096);

}  // namespace

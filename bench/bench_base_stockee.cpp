// Reading a base image of a million stored rows over twenty tables: bytes per
// second, and the process's peak memory against the image size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "bench/PicMemoire.h"
#include "bench/TableStockeeBanc.h"
#include "bench/TailleBanc.h"
#include "foundation/basestockee/RuzXi.h"
#include "foundation/serialisation/FSTout.h"

namespace calvane {
namespace {

constexpr int32_t KTables = 20;
// 500 rows a table in the smoke run.
const int32_t KLignesParTable = banc::TailleBanc(50'000, 500);

std::string NomTable(int32_t ATable) {
  return "TABLE" + std::to_string(ATable);
}

// The image: every table written one after the other.
std::string Image(bool AChiffre) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  for (int32_t t = 0; t < KTables; ++t) {
    auto table = CreerPossede<banc::TRuzBanc>(NomTable(t), AChiffre);
    table->Articles.reserve(KLignesParTable);
    for (int32_t i = 0; i < KLignesParTable; ++i)
      table->Articles.push_back(
          {static_cast<uint32_t>(i + 1), "Élève " + std::to_string(i), i % 40, 40000.0 + i});
    table->Compteur = KLignesParTable;
    table->Serialiser(formateur, TFSTout::Format());
  }
  return std::string(flux.Octets());
}

// Reads the whole image into its tables; the number of rows read.
int64_t LireTables(const std::string& AImage, bool AChiffre) {
  TCustomMemoryStream flux(AImage);
  TBinaryFormatter formateur(flux);
  std::vector<std::unique_ptr<banc::TRuzBanc>> tables;
  int64_t lignes = 0;
  for (int32_t t = 0; t < KTables; ++t) {
    tables.push_back(CreerPossede<banc::TRuzBanc>(NomTable(t), AChiffre));
    tables.back()->Articles.reserve(KLignesParTable);
    tables.back()->Deserialiser(formateur, TFSTout::Format());
    lignes += static_cast<int64_t>(tables.back()->Articles.size());
  }
  benchmark::DoNotOptimize(tables);
  return lignes;
}

// Each iteration reads the whole image into its tables, then, as the limit,
// copies its bytes alone: the ratio tells what the rows cost beyond the copy.
void LireImage(benchmark::State& AEtat) {
  const bool chiffre = AEtat.range(0) != 0;
  const std::string image = Image(chiffre);
  int64_t lignes = 0;
  std::string copie;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        TCustomMemoryStream flux(image);
        TBinaryFormatter formateur(flux);
        std::vector<std::unique_ptr<banc::TRuzBanc>> tables;
        for (int32_t t = 0; t < KTables; ++t) {
          tables.push_back(CreerPossede<banc::TRuzBanc>(NomTable(t), chiffre));
          tables.back()->Articles.reserve(KLignesParTable);
          tables.back()->Deserialiser(formateur, TFSTout::Format());
          lignes += static_cast<int64_t>(tables.back()->Articles.size());
        }
        benchmark::DoNotOptimize(tables);
      },
      [&] {
        copie.assign(image.data(), image.size());
        benchmark::DoNotOptimize(copie.data());
      });
  AEtat.SetItemsProcessed(lignes);
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(image.size()));
  const double taille = static_cast<double>(image.size());
  AEtat.counters["ImageMo"] = taille / 1e6;
  AEtat.counters["PicMemoireMo"] = banc::PicMemoire() / 1e6;
  AEtat.counters["PicSurImage"] = banc::PicMemoire() / taille;
}

BENCHMARK(LireImage)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(3, 1))
    ->UseManualTime();

// The same rows enciphered against clear, in the same run: the ratio is what
// the encipherment adds to the decoding of a row.
void LireImageChiffreeContreClaire(benchmark::State& AEtat) {
  const std::string chiffree = Image(true);
  const std::string claire = Image(false);
  int64_t lignes = 0;
  banc::MesurerContreLimite(
      AEtat, [&] { lignes += LireTables(chiffree, true); },
      [&] { benchmark::DoNotOptimize(LireTables(claire, false)); });
  AEtat.SetItemsProcessed(lignes);
}

BENCHMARK(LireImageChiffreeContreClaire)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(3, 1))
    ->UseManualTime();

}  // namespace
}  // namespace calvane

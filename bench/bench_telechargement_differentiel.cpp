// The differential download of the published base: fingerprinting the cached
// file against bare SHA-256, and rebuilding a table of 1,000,000 rows of 32
// bytes from a complete answer and from one where 1 % of the blocks changed;
// then a base of 1,000,000 stored rows loaded whole and differentially, each
// against reading the same image straight from memory.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/MesureLimite.h"
#include "bench/TableStockeeBanc.h"
#include "bench/TailleBanc.h"
#include "foundation/basestockee/RuzXi.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "platform/crypto/HacheurCrypto.h"
#include "storage/cadre/SqueletteRuzFichier.h"

namespace calvane {
namespace {

// Ten thousand rows in the smoke run.
const size_t kLignes = banc::TailleBanc<size_t>(1000000, 10000);
constexpr size_t kTailleLigne = 32;
constexpr int32_t kTailleBloc = 32768;

const std::vector<uint8_t>& Table() {
  static const std::vector<uint8_t> table = [] {
    std::vector<uint8_t> octets(kLignes * kTailleLigne);
    uint32_t graine = 12345;
    for (uint8_t& octet : octets) {
      graine = graine * 1103515245 + 12345;
      octet = static_cast<uint8_t>(graine >> 16);
    }
    return octets;
  }();
  return table;
}

void Entier(std::vector<uint8_t>& AFlux, int32_t AValeur) {
  for (int i = 0; i < 4; ++i) AFlux.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
}
void Bloc(std::vector<uint8_t>& AFlux, std::span<const uint8_t> AOctets) {
  Entier(AFlux, static_cast<int32_t>(AOctets.size()));
  AFlux.insert(AFlux.end(), AOctets.begin(), AOctets.end());
}

void Decouper(benchmark::State& AEtat) {
  TRef<TDecoupeurDonneesBrutesStandard> decoupeur =
      Creer<TDecoupeurDonneesBrutesStandard>(kTailleBloc);
  std::vector<TypeInfosDonneesBrute> infos;
  for (auto _ : AEtat) {
    decoupeur->Decouper(TypeGenreElementSquelette::GES_RuzDonnee, Table(), infos);
    benchmark::DoNotOptimize(infos.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * Table().size()));
}
BENCHMARK(Decouper)->Unit(benchmark::kMillisecond);

// SHA-256 of each block of the table alone: the splitting's floor.
void HacherBlocsSha256() {
  for (size_t debut = 0; debut < Table().size(); debut += kTailleBloc) {
    THacheurCrypto hacheur(TypeAlgorithmeHachage::SHA256);
    hacheur.Ajouter(Table().data() + debut, std::min<size_t>(kTailleBloc, Table().size() - debut));
    benchmark::DoNotOptimize(hacheur.Empreinte());
  }
}

void Sha256Brut(benchmark::State& AEtat) {
  for (auto _ : AEtat) HacherBlocsSha256();
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * Table().size()));
}
BENCHMARK(Sha256Brut)->Unit(benchmark::kMillisecond);

// Arg 0: the whole table comes from the data server; 1: 1 % of its blocks do.
void Reconstituer(benchmark::State& AEtat) {
  TRef<TDecoupeurDonneesBrutesStandard> decoupeur =
      Creer<TDecoupeurDonneesBrutesStandard>(kTailleBloc);
  TSqueletteRuzFichier squelette;
  const TElementSquelette& element = squelette.AjouterElement(
      "TABLE", TypeGenreElementSquelette::GES_RuzDonnee, 0, Table(), decoupeur.get());
  std::vector<uint8_t> flux;
  Bloc(flux, {});
  Entier(flux, 1);
  Bloc(flux, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>("TABLE"), 5));
  const auto blocs = static_cast<int32_t>(element.GetNombreEmpreintes());
  if (AEtat.range(0) == 0) {
    flux.push_back(static_cast<uint8_t>(TypeStatutFluxElementSquelette::SFES_CompletServeur));
    Bloc(flux, Table());
  } else {
    flux.push_back(static_cast<uint8_t>(TypeStatutFluxElementSquelette::SFES_PartielClient));
    Entier(flux, blocs);
    const int32_t changes = blocs / 100;
    Entier(flux, changes);
    for (int32_t i = 0; i < changes; ++i) {
      const int32_t numero = i * 100;
      Entier(flux, numero);
      const auto& bloc = element.FInfosDonneesBrute[static_cast<size_t>(numero)];
      Bloc(flux, std::span(Table()).subspan(static_cast<size_t>(bloc.Debut),
                                            static_cast<size_t>(bloc.Taille)));
    }
  }
  Entier(flux, static_cast<int32_t>(Table().size()));
  flux.push_back(0);
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(
        TUtilitairesSqueletteRuzFichier::ReconstituerFluxComplet(flux, Table(), squelette));
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * Table().size()));
}
BENCHMARK(Reconstituer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Fingerprinting and its limit, bare SHA-256 of the same blocks, in one run.
void DecouperContreSha256(benchmark::State& AEtat) {
  TRef<TDecoupeurDonneesBrutesStandard> decoupeur =
      Creer<TDecoupeurDonneesBrutesStandard>(kTailleBloc);
  std::vector<TypeInfosDonneesBrute> infos;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        decoupeur->Decouper(TypeGenreElementSquelette::GES_RuzDonnee, Table(), infos);
        benchmark::DoNotOptimize(infos.data());
      },
      [] { HacherBlocsSha256(); });
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * Table().size()));
}
BENCHMARK(DecouperContreSha256)->Unit(benchmark::kMillisecond)->UseManualTime();

// The image of a base of 1,000,000 stored rows, as the data server holds it.
const std::vector<uint8_t>& ImageBase() {
  static const std::vector<uint8_t> image = [] {
    auto table = CreerPossede<banc::TRuzBanc>("ELEVES");
    table->Articles.reserve(kLignes);
    for (size_t i = 0; i < kLignes; ++i)
      table->Articles.push_back({static_cast<uint32_t>(i + 1), "Élève " + std::to_string(i),
                                 static_cast<int32_t>(i % 40), 40000.0 + static_cast<double>(i)});
    table->Compteur = kLignes;
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    table->Serialiser(formateur, TFSTout::Format());
    const std::string_view octets = flux.Octets();
    return std::vector<uint8_t>(octets.begin(), octets.end());
  }();
  return image;
}

size_t ChargerImage(std::span<const uint8_t> AImage) {
  TCustomMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(AImage.data()), AImage.size()));
  TBinaryFormatter formateur(flux);
  auto table = CreerPossede<banc::TRuzBanc>("ELEVES");
  table->Articles.reserve(kLignes);
  table->Deserialiser(formateur, TFSTout::Format());
  return table->Articles.size();
}

// Arg 0: no cache, the whole base comes from the data server; 1: the cached
// base differs from the server's in 1 % of its blocks, which alone come.
// Each iteration rebuilds the image from the answer and the cache, then loads
// it; the limit loads the server's image straight from memory.
void ChargerBaseMillionLignes(benchmark::State& AEtat) {
  const std::vector<uint8_t>& serveur = ImageBase();
  TRef<TDecoupeurDonneesBrutesStandard> decoupeur =
      Creer<TDecoupeurDonneesBrutesStandard>(kTailleBloc);
  const bool differentiel = AEtat.range(0) != 0;
  // The client's cache: the server's image with one byte changed in every
  // hundredth block (none without a cache).
  std::vector<uint8_t> cache;
  if (differentiel) {
    cache = serveur;
    for (size_t debut = 0; debut < cache.size(); debut += 100 * static_cast<size_t>(kTailleBloc))
      cache[debut + 7] ^= 0x5A;
  }
  TSqueletteRuzFichier squelette;
  const TElementSquelette& element = squelette.AjouterElement(
      "ELEVES", TypeGenreElementSquelette::GES_RuzDonnee, 0, cache, decoupeur.get());
  std::vector<uint8_t> reponse;
  Bloc(reponse, {});
  Entier(reponse, 1);
  Bloc(reponse, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>("ELEVES"), 6));
  int64_t octetsRecus = 0;
  if (!differentiel) {
    reponse.push_back(static_cast<uint8_t>(TypeStatutFluxElementSquelette::SFES_CompletServeur));
    Bloc(reponse, serveur);
    octetsRecus = static_cast<int64_t>(serveur.size());
  } else {
    reponse.push_back(static_cast<uint8_t>(TypeStatutFluxElementSquelette::SFES_PartielClient));
    const auto blocs = static_cast<int32_t>(element.GetNombreEmpreintes());
    Entier(reponse, blocs);
    Entier(reponse, (blocs + 99) / 100);
    for (int32_t numero = 0; numero < blocs; numero += 100) {
      Entier(reponse, numero);
      const auto& bloc = element.FInfosDonneesBrute[static_cast<size_t>(numero)];
      Bloc(reponse, std::span(serveur).subspan(static_cast<size_t>(bloc.Debut),
                                               static_cast<size_t>(bloc.Taille)));
      octetsRecus += bloc.Taille;
    }
  }
  Entier(reponse, static_cast<int32_t>(serveur.size()));
  reponse.push_back(0);

  size_t lignes = 0;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        const std::vector<uint8_t> image =
            TUtilitairesSqueletteRuzFichier::ReconstituerFluxComplet(reponse, cache, squelette);
        lignes = ChargerImage(image);
      },
      [&] { benchmark::DoNotOptimize(ChargerImage(serveur)); });
  if (lignes != kLignes) AEtat.SkipWithError("base incomplète");
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * kLignes));
  AEtat.counters["ImageMo"] = static_cast<double>(serveur.size()) / 1e6;
  AEtat.counters["RecusMo"] = static_cast<double>(octetsRecus) / 1e6;
}
BENCHMARK(ChargerBaseMillionLignes)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(3, 1))
    ->UseManualTime();

}  // namespace
}  // namespace calvane

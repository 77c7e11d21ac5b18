// The differential download of the published base: fingerprinting the cached
// file against bare SHA-256, and rebuilding a table of 1,000,000 rows of 32
// bytes from a complete answer and from one where 1 % of the blocks changed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/crypto/HacheurCrypto.h"
#include "storage/cadre/SqueletteRuzFichier.h"

namespace calvane {
namespace {

constexpr size_t kLignes = 1000000;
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

void Sha256Brut(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    for (size_t debut = 0; debut < Table().size(); debut += kTailleBloc) {
      THacheurCrypto hacheur(TypeAlgorithmeHachage::SHA256);
      hacheur.Ajouter(Table().data() + debut,
                      std::min<size_t>(kTailleBloc, Table().size() - debut));
      benchmark::DoNotOptimize(hacheur.Empreinte());
    }
  }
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

}  // namespace
}  // namespace calvane

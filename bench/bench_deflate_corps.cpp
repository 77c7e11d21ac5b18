// Deflating a reply body as the server does it (DeflateBrut: a per-thread state reset for each
// body, sized to small bodies), beside bare zlib resetting one 32 KB-window, memory-level-9
// state for each body, for bodies from a few hundred bytes to past the small state's size, and
// beside bare zlib with the small bodies' own state. Then the enciphered calls' own bodies, each
// one drawn apart, and what of their deflate the state's reset takes.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/MesureLimite.h"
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

// AOctets deflated by AFlux, reset first, into AFin: false when zlib did not end the stream.
bool DeflaterAvecZlib(z_stream& AFlux, const std::string& AOctets, std::string& AFin) {
  deflateReset(&AFlux);
  AFlux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AOctets.data()));
  AFlux.avail_in = static_cast<uInt>(AOctets.size());
  AFlux.next_out = reinterpret_cast<Bytef*>(AFin.data());
  AFlux.avail_out = static_cast<uInt>(AFin.size());
  const bool fini = deflate(&AFlux, Z_FINISH) == Z_STREAM_END;
  benchmark::DoNotOptimize(AFin.data());
  return fini;
}

// Bare zlib with the state's window bits and memory level, its output buffer made once: what a
// body's deflate costs beyond its own bytes is the difference with DeflateBrut.
void DeflateZlibNu(benchmark::State& AEtat, int ABitsFenetre, int ANiveauMemoire) {
  const std::string corps = calvane::essai::TexteRepetitif(static_cast<size_t>(AEtat.range(0)));
  z_stream flux{};
  deflateInit2(&flux, 1, Z_DEFLATED, -ABitsFenetre, ANiveauMemoire, Z_DEFAULT_STRATEGY);
  std::string octets(deflateBound(&flux, corps.size()), '\0');
  for (auto _ : AEtat)
    if (!DeflaterAvecZlib(flux, corps, octets)) AEtat.SkipWithError("deflate");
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

// A ring of bodies as the load of enciphered calls makes them: with Arg 0 the replies (a name,
// an order number and a ciphertext in hexadecimal, 427 or 428 bytes), with Arg 1 the payloads
// that they encipher (a record, 129 to 132 bytes). The bodies differ as the calls' do: a body
// deflated again and again would let the processor learn its trees' branches, which a server's
// replies never repeat.
constexpr size_t KCorpsTires = 256;

std::vector<std::string> CorpsTires(bool AContenus) {
  std::mt19937 hasard(4012027);
  auto hexa = [&](size_t ANombre) {
    static const char chiffres[] = "0123456789ABCDEF";
    std::string texte;
    for (size_t rang = 0; rang < ANombre; ++rang)
      texte += chiffres[std::uniform_int_distribution<int>(0, 15)(hasard)];
    return texte;
  };
  std::vector<std::string> corps;
  for (size_t rang = 0; rang < KCorpsTires; ++rang) {
    if (AContenus) {
      char chrono[32];
      std::snprintf(chrono, sizeof chrono, "%.3f %s",
                    std::uniform_real_distribution<double>(1, 999)(hasard),
                    rang % 3 == 0 ? "\xc2\xb5s" : "ns");
      corps.push_back(
          "{\"nom\":\"LireUtilisateur\",\"donnees\":{\"Utilisateur\":{\"L\":\"MARTIN "
          "\xc3\x89lodie\",\"N\":\"" +
          hexa(12) + "\",\"G\":4}},\"Chrono\":\"Total = " + chrono + " ()\"}");
    } else {
      // Drawn one after the other: the operands of a sum of texts come in no set order.
      const std::string session =
          std::to_string(std::uniform_int_distribution<int>(100000, 9999999)(hasard));
      const std::string ordre = hexa(64);
      const std::string chiffre = hexa(288);
      corps.push_back("{\"nom\":\"LireUtilisateur\",\"session\":" + session +
                      ",\"numeroOrdre\":\"" + ordre + "\",\"donneesSec\":\"" + chiffre + "\"}");
    }
  }
  return corps;
}

// The small bodies' state of bare zlib, with an output buffer for any body it takes.
struct TPetitEtatZlib {
  TPetitEtatZlib() {
    deflateInit2(&Flux, 1, Z_DEFLATED, -12, 4, Z_DEFAULT_STRATEGY);
    Octets.resize(deflateBound(&Flux, calvane::KTaillePetitCorpsDeflate));
  }
  ~TPetitEtatZlib() { deflateEnd(&Flux); }
  TPetitEtatZlib(const TPetitEtatZlib&) = delete;
  TPetitEtatZlib& operator=(const TPetitEtatZlib&) = delete;
  z_stream Flux{};
  std::string Octets;
};

// DeflateBrut over the ring against bare zlib with the same small state and one output buffer.
void BM_DeflateCorpsTires(benchmark::State& AEtat) {
  const std::vector<std::string> corps = CorpsTires(AEtat.range(0) == 1);
  size_t entree = 0, sortie = 0;
  TPetitEtatZlib zlib;
  calvane::banc::MesurerContreLimite(
      AEtat,
      [&] {
        for (const std::string& texte : corps) {
          std::string deflate = DeflateBrut(texte);
          benchmark::DoNotOptimize(deflate.data());
        }
      },
      [&] {
        entree = sortie = 0;
        for (const std::string& texte : corps) {
          DeflaterAvecZlib(zlib.Flux, texte, zlib.Octets);
          entree += texte.size();
          sortie += zlib.Flux.total_out;
        }
      });
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * KCorpsTires));
  AEtat.counters["octets_entree"] = static_cast<double>(entree) / KCorpsTires;
  AEtat.counters["octets_deflates"] = static_cast<double>(sortie) / KCorpsTires;
}
BENCHMARK(BM_DeflateCorpsTires)->Arg(0)->Arg(1)->UseManualTime();

// The small state's reset alone (its hash table cleared, its trees emptied) against the whole
// deflate of the same ring's bodies: its ratio is the reset's share of a body's deflate.
void BM_RemiseEtatContreDeflate(benchmark::State& AEtat) {
  const std::vector<std::string> corps = CorpsTires(AEtat.range(0) == 1);
  TPetitEtatZlib zlib;
  calvane::banc::MesurerContreLimite(
      AEtat,
      [&] {
        for (size_t rang = 0; rang < corps.size(); ++rang) {
          deflateReset(&zlib.Flux);
          benchmark::DoNotOptimize(zlib.Flux.state);
        }
      },
      [&] {
        for (const std::string& texte : corps) DeflaterAvecZlib(zlib.Flux, texte, zlib.Octets);
      });
}
BENCHMARK(BM_RemiseEtatContreDeflate)->Arg(0)->Arg(1)->UseManualTime();

}  // namespace

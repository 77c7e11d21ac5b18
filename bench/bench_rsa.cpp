// The exponentiation of the RSA helpers against OpenSSL's, on 1024-bit numbers.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "http/rsa/EntierRsa.h"
#include "platform/crypto/PuissanceModulaireCrypto.h"

namespace {

constexpr size_t KMots = 32;

std::vector<uint32_t> Aleatoire(std::mt19937& AGenerateur) {
  std::vector<uint32_t> mots(KMots);
  for (uint32_t& mot : mots) mot = AGenerateur();
  return mots;
}

struct TOperandes {
  std::vector<uint32_t> Base, Exposant, Module;
  TOperandes() {
    std::mt19937 generateur(42);
    Base = Aleatoire(generateur);
    Exposant = Aleatoire(generateur);
    Module = Aleatoire(generateur);
    Module[KMots - 1] |= 0x80000000u;
    Module[0] |= 1;
    Base[KMots - 1] &= 0x7FFFFFFFu;
  }
};

void BM_PuissanceModulaire(benchmark::State& AEtat) {
  TOperandes o;
  std::vector<uint32_t> resultat(KMots);
  for (auto _ : AEtat) {
    calvane::PuissanceModulaire(o.Base.data(), o.Exposant.data(), o.Module.data(), KMots,
                                resultat.data());
    benchmark::DoNotOptimize(resultat.data());
  }
}
BENCHMARK(BM_PuissanceModulaire);

// The library's exponentiation, its conversions of the operands included (small beside it).
void BM_BN_mod_exp(benchmark::State& AEtat) {
  TOperandes o;
  std::vector<uint32_t> resultat(KMots);
  for (auto _ : AEtat) {
    calvane::PuissanceModulaireCrypto(o.Base.data(), o.Exposant.data(), o.Module.data(), KMots,
                                      resultat.data());
    benchmark::DoNotOptimize(resultat.data());
  }
}
BENCHMARK(BM_BN_mod_exp);

}  // namespace

// The exponentiation of the RSA helpers against OpenSSL's, on 1024-bit numbers.
#include <benchmark/benchmark.h>
#include <openssl/bn.h>

#include <cstring>
#include <random>
#include <vector>

#include "http/rsa/EntierRsa.h"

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

BIGNUM* VersBn(const std::vector<uint32_t>& AMots) {
  return BN_lebin2bn(reinterpret_cast<const unsigned char*>(AMots.data()),
                     static_cast<int>(AMots.size() * 4), nullptr);
}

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

void BM_BN_mod_exp(benchmark::State& AEtat) {
  TOperandes o;
  BIGNUM* base = VersBn(o.Base);
  BIGNUM* exposant = VersBn(o.Exposant);
  BIGNUM* module = VersBn(o.Module);
  BIGNUM* resultat = BN_new();
  BN_CTX* contexte = BN_CTX_new();
  for (auto _ : AEtat) {
    BN_mod_exp(resultat, base, exposant, module, contexte);
    benchmark::DoNotOptimize(resultat);
  }
  BN_CTX_free(contexte);
  BN_free(resultat);
  BN_free(module);
  BN_free(exposant);
  BN_free(base);
}
BENCHMARK(BM_BN_mod_exp);

}  // namespace

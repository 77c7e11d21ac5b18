// The exponentiation of the RSA helpers, on 1024-bit numbers, against OpenSSL's BN_mod_exp in
// the same run (ratio): the library's call alone, its operands made once and its context kept.
// The private exponent's form (the one that deciphers the spaces' key) and the public one.
#include <benchmark/benchmark.h>
#include <openssl/bn.h>

#include <random>
#include <vector>

#include "bench/MesureLimite.h"
#include "http/rsa/EntierRsa.h"

namespace {

// Draws fixed pseudo-random operands, raises them to the power with PuissanceModulaire and with
// BN_mod_exp, and checks that the results match. Numbers are arrays of 32 words of 32 bits, lowest
// word first, which VersBn converts for OpenSSL. The check follows the timing because it compares
// what the last iterations left in the two result buffers.
constexpr size_t KMots = 32;

std::vector<uint32_t> Aleatoire(std::mt19937& AGenerateur) {
  std::vector<uint32_t> mots(KMots);
  for (uint32_t& mot : mots) mot = AGenerateur();
  return mots;
}

// Each word is split into bytes by shifts, lowest first, so the result does not depend on the
// machine's byte order. The caller owns the returned number and must free it.
BIGNUM* VersBn(const std::vector<uint32_t>& AMots) {
  std::vector<unsigned char> octets(AMots.size() * 4);
  for (size_t i = 0; i < AMots.size(); ++i)
    for (size_t j = 0; j < 4; ++j)
      octets[i * 4 + j] = static_cast<unsigned char>(AMots[i] >> (8 * j));
  return BN_lebin2bn(octets.data(), static_cast<int>(octets.size()), nullptr);
}

struct TOperandes {
  std::vector<uint32_t> Base, Exposant, Module;
  TOperandes() {
    // A constant seed gives every run the same operands, so timings stay comparable.
    std::mt19937 generateur(42);
    Base = Aleatoire(generateur);
    Exposant = Aleatoire(generateur);
    Module = Aleatoire(generateur);
    // The top bit makes the modulus a full 1024 bits long.
    Module[KMots - 1] |= 0x80000000u;
    // An odd modulus is what Montgomery multiplication requires, and BN_mod_exp chooses its method
    // by that parity.
    Module[0] |= 1;
    // With its top bit cleared, the base is always below the modulus, so it is already reduced.
    Base[KMots - 1] &= 0x7FFFFFFFu;
  }
};

void BM_PuissanceModulaireContreBN_mod_exp(benchmark::State& AEtat,
                                           calvane::TExposantCrypto AGenre) {
  TOperandes o;
  std::vector<uint32_t> resultat(KMots);
  BIGNUM* base = VersBn(o.Base);
  BIGNUM* exposant = VersBn(o.Exposant);
  BIGNUM* module = VersBn(o.Module);
  BIGNUM* puissance = BN_new();
  BN_CTX* contexte = BN_CTX_new();
  calvane::banc::MesurerContreLimite(
      AEtat,
      [&] {
        calvane::PuissanceModulaire(o.Base.data(), o.Exposant.data(), o.Module.data(), KMots,
                                    resultat.data(), AGenre);
        benchmark::DoNotOptimize(resultat.data());
      },
      [&] {
        BN_mod_exp(puissance, base, exposant, module, contexte);
        benchmark::DoNotOptimize(puissance);
      });
  // Both must give the same number.
  std::vector<unsigned char> octets(KMots * 4);
  // The padded form always fills the 128 bytes, so a result with high zero bytes still lines up
  // with the words.
  BN_bn2lebinpad(puissance, octets.data(), static_cast<int>(octets.size()));
  for (size_t i = 0; i < KMots; ++i) {
    uint32_t mot = 0;
    for (size_t j = 0; j < 4; ++j) mot |= uint32_t{octets[i * 4 + j]} << (8 * j);
    if (mot != resultat[i]) {
      AEtat.SkipWithError("les deux puissances diffèrent");
      break;
    }
  }
  BN_CTX_free(contexte);
  BN_free(puissance);
  BN_free(module);
  BN_free(exposant);
  BN_free(base);
}
BENCHMARK_CAPTURE(BM_PuissanceModulaireContreBN_mod_exp, exposant_prive,
                  calvane::TExposantCrypto::Secret)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_PuissanceModulaireContreBN_mod_exp, exposant_public,
                  calvane::TExposantCrypto::Public)
    ->UseManualTime();

}  // namespace

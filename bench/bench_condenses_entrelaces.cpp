// The password rounds' digests side by side (SHA-384/512 in the lanes of 256-bit vectors,
// SHA-256 interleaved through the processor's SHA instructions) against the library digesting the
// same messages one after the other, its context made once (ratio): for how many messages at once
// the side-by-side digests pay. The messages are of a round's size (64 times a password, a digest
// and U).
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstring>
#include <vector>

#include "bench/MesureLimite.h"
#include "platform/pdf/Sha256Entrelace.h"
#include "platform/pdf/Sha512Entrelace.h"

namespace {

constexpr size_t KTailleMessage = 64 * 78;

struct TMessages {
  std::vector<std::vector<uint8_t>> Octets;
  std::vector<std::vector<uint8_t>> Condenses, CondensesLimite;
  explicit TMessages(size_t ANombre) {
    for (size_t m = 0; m < ANombre; ++m) {
      std::vector<uint8_t>& octets = Octets.emplace_back(KTailleMessage);
      for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<uint8_t>(i * 7 + m);
      Condenses.emplace_back(64);
      CondensesLimite.emplace_back(64);
    }
  }
};

// The library's digest of each message, one after the other.
template <typename ACondenseur>
void MesurerContreBibliotheque(benchmark::State& AEtat, const char* ANomCondense,
                               TMessages& AMessages, ACondenseur ACoteACote) {
  EVP_MD* condense = EVP_MD_fetch(nullptr, ANomCondense, nullptr);
  EVP_MD_CTX* contexte = EVP_MD_CTX_new();
  calvane::banc::MesurerContreLimite(AEtat, ACoteACote, [&] {
    for (size_t m = 0; m < AMessages.Octets.size(); ++m) {
      EVP_DigestInit_ex(contexte, condense, nullptr);
      EVP_DigestUpdate(contexte, AMessages.Octets[m].data(), AMessages.Octets[m].size());
      EVP_DigestFinal_ex(contexte, AMessages.CondensesLimite[m].data(), nullptr);
    }
    benchmark::DoNotOptimize(AMessages.CondensesLimite.data());
  });
  // Both must give the same digests.
  if (AMessages.Condenses != AMessages.CondensesLimite)
    AEtat.SkipWithError("les condensés diffèrent de ceux de la bibliothèque");
  EVP_MD_CTX_free(contexte);
  EVP_MD_free(condense);
}

// range(0) messages, through the instructions range(1) names (0 AVX2 alone, 1 AVX-512's on
// 256-bit lanes, 2 on 512-bit lanes beyond four messages).
void BM_Sha512CoteACoteContreBibliotheque(benchmark::State& AEtat) {
  const auto jeu = static_cast<calvane::TypeJeuSha512>(AEtat.range(1));
  if (!calvane::Sha512EntrelaceDisponible(jeu)) {
    AEtat.SkipWithError("processeur sans ces instructions");
    return;
  }
  TMessages messages(static_cast<size_t>(AEtat.range(0)));
  std::vector<calvane::TypeMessageSha512> aHacher;
  for (size_t m = 0; m < messages.Octets.size(); ++m)
    aHacher.push_back(
        {messages.Octets[m].data(), KTailleMessage, false, messages.Condenses[m].data()});
  MesurerContreBibliotheque(AEtat, "SHA512", messages, [&] {
    calvane::HacherSha512Entrelace(aHacher.data(), aHacher.size(), jeu);
    benchmark::DoNotOptimize(messages.Condenses.data());
  });
}
BENCHMARK(BM_Sha512CoteACoteContreBibliotheque)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 8, 1), {0, 1, 2}})
    ->UseManualTime();

void BM_Sha256EntrelaceContreBibliotheque(benchmark::State& AEtat) {
  if (!calvane::Sha256EntrelaceDisponible()) {
    AEtat.SkipWithError("processeur sans instructions SHA");
    return;
  }
  TMessages messages(static_cast<size_t>(AEtat.range(0)));
  std::vector<calvane::TypeMessageSha256> aHacher;
  for (size_t m = 0; m < messages.Octets.size(); ++m) {
    // The 32 bytes of SHA-256 compared, the rest left equal.
    messages.Condenses[m].assign(64, 0);
    messages.CondensesLimite[m].assign(64, 0);
    aHacher.push_back({messages.Octets[m].data(), KTailleMessage, messages.Condenses[m].data()});
  }
  MesurerContreBibliotheque(AEtat, "SHA256", messages, [&] {
    calvane::HacherSha256Entrelace(aHacher.data(), aHacher.size());
    benchmark::DoNotOptimize(messages.Condenses.data());
  });
}
BENCHMARK(BM_Sha256EntrelaceContreBibliotheque)->DenseRange(1, 3)->UseManualTime();

}  // namespace

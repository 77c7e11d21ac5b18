#include "platform/pdf/Sha512Entrelace.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "platform/pdf/FinMessageSha.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CALVANE_SHA512_X86 1
#endif

namespace calvane {

namespace {

// The blocks that the digest of ATaille bytes compresses, its padding included.
size_t BlocsSha512(size_t ATaille) {
  return (ATaille + 1 + 16 + 127) / 128;
}

// A step of five to eight messages on the 512-bit lanes, in the library's blocks
// (bench_condenses_entrelaces).
constexpr double KCoutPasHuitVoies = 3.0;

}  // namespace

std::vector<std::vector<size_t>> GroupesSha512Entrelaces(const TypeMessageSha512* AMessages,
                                                         size_t ANombre) {
  std::vector<size_t> ordre(ANombre);
  std::iota(ordre.begin(), ordre.end(), 0);
  std::stable_sort(ordre.begin(), ordre.end(), [AMessages](size_t AA, size_t AB) {
    return AMessages[AA].Taille > AMessages[AB].Taille;
  });
  // Each group starts at the longest message left and takes the next ones while each one adds
  // more than it costs: the group's steps are the longest's blocks whatever the others' lengths.
  std::vector<std::vector<size_t>> groupes;
  const TypeJeuSha512 jeu = MeilleurJeuSha512();
  size_t debut = 0;
  while (debut < ANombre) {
    const double pas = static_cast<double>(BlocsSha512(AMessages[ordre[debut]].Taille));
    double seuls = pas;
    size_t fin = debut + 1;
    size_t meilleureFin = debut;
    double meilleurGain = 0;
    while (fin < ANombre && fin - debut < VoiesSha512Entrelaces(jeu)) {
      seuls += static_cast<double>(BlocsSha512(AMessages[ordre[fin]].Taille));
      ++fin;
      const double gain = seuls - CoutPasSha512Entrelace(jeu, fin - debut) * pas;
      if (gain > meilleurGain) {
        meilleurGain = gain;
        meilleureFin = fin;
      }
    }
    if (meilleureFin > debut) {
      groupes.emplace_back(ordre.begin() + static_cast<std::ptrdiff_t>(debut),
                           ordre.begin() + static_cast<std::ptrdiff_t>(meilleureFin));
      debut = meilleureFin;
    } else {
      ++debut;
    }
  }
  return groupes;
}

#ifdef CALVANE_SHA512_X86

namespace {

constexpr size_t KOctetsBlocSha512 = 128;

alignas(32) constexpr uint64_t KConstantesSha512[80] = {
    0x428a2f98d728ae22ULL, 0x7137449123ef65cdULL, 0xb5c0fbcfec4d3b2fULL, 0xe9b5dba58189dbbcULL,
    0x3956c25bf348b538ULL, 0x59f111f1b605d019ULL, 0x923f82a4af194f9bULL, 0xab1c5ed5da6d8118ULL,
    0xd807aa98a3030242ULL, 0x12835b0145706fbeULL, 0x243185be4ee4b28cULL, 0x550c7dc3d5ffb4e2ULL,
    0x72be5d74f27b896fULL, 0x80deb1fe3b1696b1ULL, 0x9bdc06a725c71235ULL, 0xc19bf174cf692694ULL,
    0xe49b69c19ef14ad2ULL, 0xefbe4786384f25e3ULL, 0x0fc19dc68b8cd5b5ULL, 0x240ca1cc77ac9c65ULL,
    0x2de92c6f592b0275ULL, 0x4a7484aa6ea6e483ULL, 0x5cb0a9dcbd41fbd4ULL, 0x76f988da831153b5ULL,
    0x983e5152ee66dfabULL, 0xa831c66d2db43210ULL, 0xb00327c898fb213fULL, 0xbf597fc7beef0ee4ULL,
    0xc6e00bf33da88fc2ULL, 0xd5a79147930aa725ULL, 0x06ca6351e003826fULL, 0x142929670a0e6e70ULL,
    0x27b70a8546d22ffcULL, 0x2e1b21385c26c926ULL, 0x4d2c6dfc5ac42aedULL, 0x53380d139d95b3dfULL,
    0x650a73548baf63deULL, 0x766a0abb3c77b2a8ULL, 0x81c2c92e47edaee6ULL, 0x92722c851482353bULL,
    0xa2bfe8a14cf10364ULL, 0xa81a664bbc423001ULL, 0xc24b8b70d0f89791ULL, 0xc76c51a30654be30ULL,
    0xd192e819d6ef5218ULL, 0xd69906245565a910ULL, 0xf40e35855771202aULL, 0x106aa07032bbd1b8ULL,
    0x19a4c116b8d2d0c8ULL, 0x1e376c085141ab53ULL, 0x2748774cdf8eeb99ULL, 0x34b0bcb5e19b48a8ULL,
    0x391c0cb3c5c95a63ULL, 0x4ed8aa4ae3418acbULL, 0x5b9cca4f7763e373ULL, 0x682e6ff3d6b2b8a3ULL,
    0x748f82ee5defb2fcULL, 0x78a5636f43172f60ULL, 0x84c87814a1f0ab72ULL, 0x8cc702081a6439ecULL,
    0x90befffa23631e28ULL, 0xa4506cebde82bde9ULL, 0xbef9a3f7b2c67915ULL, 0xc67178f2e372532bULL,
    0xca273eceea26619cULL, 0xd186b8c721c0c207ULL, 0xeada7dd6cde0eb1eULL, 0xf57d4f7fee6ed178ULL,
    0x06f067aa72176fbaULL, 0x0a637dc5a2c898a6ULL, 0x113f9804bef90daeULL, 0x1b710b35131c471bULL,
    0x28db77f523047d84ULL, 0x32caab7b40c72493ULL, 0x3c9ebe0a15c9bebcULL, 0x431d67c49c100d4cULL,
    0x4cc5d4becb3e42b6ULL, 0x597f299cfc657e2aULL, 0x5fcb6fab3ad6faecULL, 0x6c44198c4a475817ULL};

constexpr uint64_t KDepartSha512[8] = {
    0x6a09e667f3bcc908ULL, 0xbb67ae8584caa73bULL, 0x3c6ef372fe94f82bULL, 0xa54ff53a5f1d36f1ULL,
    0x510e527fade682d1ULL, 0x9b05688c2b3e6c1fULL, 0x1f83d9abfb41bd6bULL, 0x5be0cd19137e2179ULL};

constexpr uint64_t KDepartSha384[8] = {
    0xcbbb9d5dc1059ed8ULL, 0x629a292a367cd507ULL, 0x9159015a3070dd17ULL, 0x152fecd8f70e5939ULL,
    0x67332667ffc00b31ULL, 0x8eb44a8768581511ULL, 0xdb0c2e0d64f98fa7ULL, 0x47b5481dbefa4fa4ULL};

using TVoieSha512 = TFinMessageSha<KOctetsBlocSha512, 16>;

// AVX2 alone: a rotation is two shifts and an or, an exclusive or of three words two.
namespace avx2 {

using TVecteur = __m256i;

#define CALVANE_CIBLE_VOIES __attribute__((target("avx2")))
// The rounds' helpers inlined whatever the unit around them: a call per round would pass the
// state through memory.
#define CALVANE_EN_LIGNE_VOIES __attribute__((target("avx2"), always_inline)) inline

CALVANE_EN_LIGNE_VOIES __m256i Tourner(__m256i AMot, int ADecalage) {
  return _mm256_or_si256(_mm256_srli_epi64(AMot, ADecalage),
                         _mm256_slli_epi64(AMot, 64 - ADecalage));
}

CALVANE_EN_LIGNE_VOIES __m256i TournerDeHuit(__m256i AMot) {
  // A rotation by whole bytes is one shuffle instead of two shifts and an or.
  const __m256i octets = _mm256_setr_epi8(1, 2, 3, 4, 5, 6, 7, 0, 9, 10, 11, 12, 13, 14, 15, 8, 1,
                                          2, 3, 4, 5, 6, 7, 0, 9, 10, 11, 12, 13, 14, 15, 8);
  return _mm256_shuffle_epi8(AMot, octets);
}

CALVANE_EN_LIGNE_VOIES __m256i OuExclusif3(__m256i AA, __m256i AB, __m256i AC) {
  return _mm256_xor_si256(_mm256_xor_si256(AA, AB), AC);
}

CALVANE_EN_LIGNE_VOIES __m256i GrandSigma0(__m256i AA) {
  return OuExclusif3(Tourner(AA, 28), Tourner(AA, 34), Tourner(AA, 39));
}

CALVANE_EN_LIGNE_VOIES __m256i GrandSigma1(__m256i AE) {
  return OuExclusif3(Tourner(AE, 14), Tourner(AE, 18), Tourner(AE, 41));
}

CALVANE_EN_LIGNE_VOIES __m256i PetitSigma0(__m256i AMot) {
  return OuExclusif3(Tourner(AMot, 1), TournerDeHuit(AMot), _mm256_srli_epi64(AMot, 7));
}

CALVANE_EN_LIGNE_VOIES __m256i PetitSigma1(__m256i AMot) {
  return OuExclusif3(Tourner(AMot, 19), Tourner(AMot, 61), _mm256_srli_epi64(AMot, 6));
}

CALVANE_EN_LIGNE_VOIES __m256i Choix(__m256i AE, __m256i AF, __m256i AG) {
  return _mm256_xor_si256(_mm256_and_si256(_mm256_xor_si256(AF, AG), AE), AG);
}

CALVANE_EN_LIGNE_VOIES __m256i Majorite(__m256i AA, __m256i AB, __m256i ABC) {
  return _mm256_xor_si256(AB, _mm256_and_si256(_mm256_xor_si256(AA, AB), ABC));
}

#include "platform/pdf/Sha512Voies.inc"

#undef CALVANE_CIBLE_VOIES
#undef CALVANE_EN_LIGNE_VOIES

}  // namespace avx2

// The truth tables of AVX-512's three-input logic, its operands' bits being 0xF0, 0xCC and 0xAA.
constexpr int KOuExclusif3 = 0x96;
constexpr int KChoix = 0xCA;
// b ^ ((a ^ b) & (b ^ c)), from a, b and b ^ c.
constexpr int KMajorite = 0xE4;

// The round functions through AVX-512's rotations and three-input logic, on vectors of ALargeur
// bits (the intrinsics' prefix): a rotation is one instruction, and so is each exclusive or of
// three words, the choice and the majority.
#define CALVANE_FONCTIONS_TOUR_AVX512(ALargeur)                                        \
  CALVANE_EN_LIGNE_VOIES TVecteur OuExclusif3(TVecteur AA, TVecteur AB, TVecteur AC) { \
    return ALargeur##_ternarylogic_epi64(AA, AB, AC, KOuExclusif3);                    \
  }                                                                                    \
  /* The sigmas: three rotations, or two and a shift when ADecale. */                  \
  template <int AR1, int AR2, int AR3, bool ADecale>                                   \
  CALVANE_EN_LIGNE_VOIES TVecteur Sigma(TVecteur AMot) {                               \
    return OuExclusif3(                                                                \
        ALargeur##_ror_epi64(AMot, AR1), ALargeur##_ror_epi64(AMot, AR2),              \
        ADecale ? ALargeur##_srli_epi64(AMot, AR3) : ALargeur##_ror_epi64(AMot, AR3)); \
  }                                                                                    \
  CALVANE_EN_LIGNE_VOIES TVecteur GrandSigma0(TVecteur AA) {                           \
    return Sigma<28, 34, 39, false>(AA);                                               \
  }                                                                                    \
  CALVANE_EN_LIGNE_VOIES TVecteur GrandSigma1(TVecteur AE) {                           \
    return Sigma<14, 18, 41, false>(AE);                                               \
  }                                                                                    \
  CALVANE_EN_LIGNE_VOIES TVecteur PetitSigma0(TVecteur AMot) {                         \
    return Sigma<1, 8, 7, true>(AMot);                                                 \
  }                                                                                    \
  CALVANE_EN_LIGNE_VOIES TVecteur PetitSigma1(TVecteur AMot) {                         \
    return Sigma<19, 61, 6, true>(AMot);                                               \
  }                                                                                    \
  CALVANE_EN_LIGNE_VOIES TVecteur Choix(TVecteur AE, TVecteur AF, TVecteur AG) {       \
    return ALargeur##_ternarylogic_epi64(AE, AF, AG, KChoix);                          \
  }                                                                                    \
  CALVANE_EN_LIGNE_VOIES TVecteur Majorite(TVecteur AA, TVecteur AB, TVecteur ABC) {   \
    return ALargeur##_ternarylogic_epi64(AA, AB, ABC, KMajorite);                      \
  }

// AVX-512's instructions on the same four 256-bit lanes as AVX2.
namespace avx512 {

using TVecteur = __m256i;

#define CALVANE_CIBLE_VOIES __attribute__((target("avx2,avx512f,avx512vl")))
#define CALVANE_EN_LIGNE_VOIES \
  __attribute__((target("avx2,avx512f,avx512vl"), always_inline)) inline

CALVANE_FONCTIONS_TOUR_AVX512(_mm256)

#include "platform/pdf/Sha512Voies.inc"

#undef CALVANE_CIBLE_VOIES
#undef CALVANE_EN_LIGNE_VOIES

}  // namespace avx512

// The same on the eight lanes of 512-bit vectors: twice the messages a step, for a step that
// takes more time than four lanes' only where the processor splits its 512-bit instructions.
// GCC 12's 512-bit shifts and rotations start from an "undefined" vector that it then warns of
// as uninitialised: the warning is of its own header, not of these rounds.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
namespace avx512huit {

using TVecteur = __m512i;

#define CALVANE_VOIES_512 1
#define CALVANE_CIBLE_VOIES __attribute__((target("avx2,avx512f,avx512vl,avx512bw")))
#define CALVANE_EN_LIGNE_VOIES \
  __attribute__((target("avx2,avx512f,avx512vl,avx512bw"), always_inline)) inline

CALVANE_FONCTIONS_TOUR_AVX512(_mm512)

#include "platform/pdf/Sha512Voies.inc"

#undef CALVANE_CIBLE_VOIES
#undef CALVANE_EN_LIGNE_VOIES
#undef CALVANE_VOIES_512

}  // namespace avx512huit
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#undef CALVANE_FONCTIONS_TOUR_AVX512

}  // namespace

bool Sha512EntrelaceDisponible(TypeJeuSha512 AJeu) {
  // The processor's description may not be read yet when a static initialiser calls.
  __builtin_cpu_init();
  const bool avx512 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f") &&
                      __builtin_cpu_supports("avx512vl");
  switch (AJeu) {
    case TypeJeuSha512::jsAvx2:
      return __builtin_cpu_supports("avx2");
    case TypeJeuSha512::jsAvx512:
      return avx512;
    case TypeJeuSha512::jsAvx512Huit:
      return avx512 && __builtin_cpu_supports("avx512bw");
  }
  return false;
}

void HacherSha512Entrelace(const TypeMessageSha512* AMessages, size_t ANombre, TypeJeuSha512 AJeu) {
  const size_t voies = VoiesSha512Entrelaces(AJeu);
  for (size_t debut = 0; debut < ANombre; debut += voies) {
    const size_t nombre = std::min(voies, ANombre - debut);
    // A group that four lanes hold goes through the four lanes' instructions.
    if (AJeu == TypeJeuSha512::jsAvx512Huit && nombre > KVoies256Sha512)
      avx512huit::HacherGroupe(AMessages + debut, nombre);
    else if (AJeu != TypeJeuSha512::jsAvx2)
      avx512::HacherGroupe(AMessages + debut, nombre);
    else
      avx2::HacherGroupe(AMessages + debut, nombre);
  }
}

#else

bool Sha512EntrelaceDisponible(TypeJeuSha512) {
  return false;
}

void HacherSha512Entrelace(const TypeMessageSha512*, size_t, TypeJeuSha512) {}

#endif

bool Sha512EntrelaceDisponible() {
  return Sha512EntrelaceDisponible(TypeJeuSha512::jsAvx2);
}

TypeJeuSha512 MeilleurJeuSha512() {
  if (Sha512EntrelaceDisponible(TypeJeuSha512::jsAvx512Huit)) return TypeJeuSha512::jsAvx512Huit;
  return Sha512EntrelaceDisponible(TypeJeuSha512::jsAvx512) ? TypeJeuSha512::jsAvx512
                                                            : TypeJeuSha512::jsAvx2;
}

size_t VoiesSha512Entrelaces(TypeJeuSha512 AJeu) {
  return AJeu == TypeJeuSha512::jsAvx512Huit ? KMessagesSha512Entrelaces : KVoies256Sha512;
}

void HacherSha512Entrelace(const TypeMessageSha512* AMessages, size_t ANombre) {
  HacherSha512Entrelace(AMessages, ANombre, MeilleurJeuSha512());
}

double CoutPasSha512Entrelace(TypeJeuSha512 AJeu, size_t AMessages) {
  if (AJeu == TypeJeuSha512::jsAvx2) return 2.4;
  return AJeu == TypeJeuSha512::jsAvx512Huit && AMessages > KVoies256Sha512 ? KCoutPasHuitVoies
                                                                            : 2.3;
}

}  // namespace calvane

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
  size_t debut = 0;
  while (debut < ANombre) {
    const double pas = static_cast<double>(BlocsSha512(AMessages[ordre[debut]].Taille));
    double seuls = pas;
    size_t fin = debut + 1;
    size_t meilleureFin = debut;
    double meilleurGain = 0;
    while (fin < ANombre && fin - debut < KMessagesSha512Entrelaces) {
      seuls += static_cast<double>(BlocsSha512(AMessages[ordre[fin]].Taille));
      ++fin;
      const double gain = seuls - KCoutPasEntrelace * pas;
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

#define CALVANE_CIBLE_AVX2 __attribute__((target("avx2")))
// The rounds' helpers inlined whatever the unit around them: a call per round would pass the
// state through memory.
#define CALVANE_EN_LIGNE_AVX2 __attribute__((target("avx2"), always_inline)) inline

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

CALVANE_EN_LIGNE_AVX2 __m256i Tourner(__m256i AMot, int ADecalage) {
  return _mm256_or_si256(_mm256_srli_epi64(AMot, ADecalage),
                         _mm256_slli_epi64(AMot, 64 - ADecalage));
}

CALVANE_EN_LIGNE_AVX2 __m256i Ajouter(__m256i AA, __m256i AB) {
  return _mm256_add_epi64(AA, AB);
}

using TVoieSha512 = TFinMessageSha<KOctetsBlocSha512, 16>;

// The sixteen words of one block of each lane, lane c in the c-th 64-bit element, read as
// big-endian.
CALVANE_CIBLE_AVX2 void ChargerMots(const uint8_t* const* ABlocs, __m256i* AMots) {
  const __m256i inversion = _mm256_setr_epi8(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8,
                                             7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8);
  for (int quart = 0; quart < 4; ++quart) {
    __m256i ligne[4];
    for (int voie = 0; voie < 4; ++voie)
      ligne[voie] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ABlocs[voie] + 32 * quart));
    const __m256i bas01 = _mm256_unpacklo_epi64(ligne[0], ligne[1]);
    const __m256i haut01 = _mm256_unpackhi_epi64(ligne[0], ligne[1]);
    const __m256i bas23 = _mm256_unpacklo_epi64(ligne[2], ligne[3]);
    const __m256i haut23 = _mm256_unpackhi_epi64(ligne[2], ligne[3]);
    AMots[4 * quart + 0] =
        _mm256_shuffle_epi8(_mm256_permute2x128_si256(bas01, bas23, 0x20), inversion);
    AMots[4 * quart + 1] =
        _mm256_shuffle_epi8(_mm256_permute2x128_si256(haut01, haut23, 0x20), inversion);
    AMots[4 * quart + 2] =
        _mm256_shuffle_epi8(_mm256_permute2x128_si256(bas01, bas23, 0x31), inversion);
    AMots[4 * quart + 3] =
        _mm256_shuffle_epi8(_mm256_permute2x128_si256(haut01, haut23, 0x31), inversion);
  }
}

CALVANE_EN_LIGNE_AVX2 __m256i TournerDeHuit(__m256i AMot) {
  // A rotation by whole bytes is one shuffle instead of two shifts and an or.
  const __m256i octets = _mm256_setr_epi8(1, 2, 3, 4, 5, 6, 7, 0, 9, 10, 11, 12, 13, 14, 15, 8, 1,
                                          2, 3, 4, 5, 6, 7, 0, 9, 10, 11, 12, 13, 14, 15, 8);
  return _mm256_shuffle_epi8(AMot, octets);
}

// The next word of the schedule, written over the one sixteen rounds back.
template <int ATour>
CALVANE_EN_LIGNE_AVX2 __m256i Planifier(__m256i* AMots) {
  static_assert(ATour >= 0 && ATour < 16, "the schedule's place, the round modulo 16");
  const __m256i w15 = AMots[(ATour - 15) & 15];
  const __m256i w2 = AMots[(ATour - 2) & 15];
  const __m256i petitSigma0 = _mm256_xor_si256(
      _mm256_xor_si256(Tourner(w15, 1), TournerDeHuit(w15)), _mm256_srli_epi64(w15, 7));
  const __m256i petitSigma1 = _mm256_xor_si256(_mm256_xor_si256(Tourner(w2, 19), Tourner(w2, 61)),
                                               _mm256_srli_epi64(w2, 6));
  const __m256i mot = Ajouter(Ajouter(AMots[ATour & 15], petitSigma0),
                              Ajouter(AMots[(ATour - 7) & 15], petitSigma1));
  AMots[ATour & 15] = mot;
  return mot;
}

// One round: the eight words are renamed from round to round instead of moved, so a round
// writes only D and H. AAB is a ^ b, kept for the next round's majority (its b ^ c).
CALVANE_EN_LIGNE_AVX2 void Tour(__m256i AA, __m256i AB, __m256i& AD, __m256i AE, __m256i AF,
                                __m256i AG, __m256i& AH, __m256i AMotEtConstante, __m256i& AAB) {
  const __m256i grandSigma1 =
      _mm256_xor_si256(_mm256_xor_si256(Tourner(AE, 14), Tourner(AE, 18)), Tourner(AE, 41));
  const __m256i choix = _mm256_xor_si256(_mm256_and_si256(_mm256_xor_si256(AF, AG), AE), AG);
  const __m256i t1 = Ajouter(Ajouter(AH, grandSigma1), Ajouter(choix, AMotEtConstante));
  const __m256i grandSigma0 =
      _mm256_xor_si256(_mm256_xor_si256(Tourner(AA, 28), Tourner(AA, 34)), Tourner(AA, 39));
  const __m256i bc = AAB;
  AAB = _mm256_xor_si256(AA, AB);
  const __m256i majorite = _mm256_xor_si256(AB, _mm256_and_si256(AAB, bc));
  AD = Ajouter(AD, t1);
  AH = Ajouter(t1, Ajouter(grandSigma0, majorite));
}

// The word of round ABase + ATour (ABase a multiple of 16) plus its constant.
template <int ATour>
CALVANE_EN_LIGNE_AVX2 __m256i MotEtConstante(__m256i* AMots, int ABase) {
  const __m256i mot = ABase == 0 ? AMots[ATour] : Planifier<ATour>(AMots);
  return Ajouter(mot, _mm256_set1_epi64x(static_cast<long long>(KConstantesSha512[ABase + ATour])));
}

// Eight rounds from ATour, after which the words are back in their places.
template <int ATour>
CALVANE_EN_LIGNE_AVX2 void HuitTours(__m256i* AM, int ABase, __m256i& AA, __m256i& AB, __m256i& AC,
                                     __m256i& AD, __m256i& AE, __m256i& AF, __m256i& AG,
                                     __m256i& AH, __m256i& AAB) {
  Tour(AA, AB, AD, AE, AF, AG, AH, MotEtConstante<ATour + 0>(AM, ABase), AAB);
  Tour(AH, AA, AC, AD, AE, AF, AG, MotEtConstante<ATour + 1>(AM, ABase), AAB);
  Tour(AG, AH, AB, AC, AD, AE, AF, MotEtConstante<ATour + 2>(AM, ABase), AAB);
  Tour(AF, AG, AA, AB, AC, AD, AE, MotEtConstante<ATour + 3>(AM, ABase), AAB);
  Tour(AE, AF, AH, AA, AB, AC, AD, MotEtConstante<ATour + 4>(AM, ABase), AAB);
  Tour(AD, AE, AG, AH, AA, AB, AC, MotEtConstante<ATour + 5>(AM, ABase), AAB);
  Tour(AC, AD, AF, AG, AH, AA, AB, MotEtConstante<ATour + 6>(AM, ABase), AAB);
  Tour(AB, AC, AE, AF, AG, AH, AA, MotEtConstante<ATour + 7>(AM, ABase), AAB);
}

// The 80 rounds of one block of each lane; the lanes whose mask is zero keep their state.
CALVANE_CIBLE_AVX2 void CompresserBlocs(__m256i* AEtat, __m256i* AMots, __m256i AMasque) {
  __m256i a = AEtat[0], b = AEtat[1], c = AEtat[2], d = AEtat[3];
  __m256i e = AEtat[4], f = AEtat[5], g = AEtat[6], h = AEtat[7];
  __m256i ab = _mm256_xor_si256(b, c);
  for (int base = 0; base < 80; base += 16) {
    HuitTours<0>(AMots, base, a, b, c, d, e, f, g, h, ab);
    HuitTours<8>(AMots, base, a, b, c, d, e, f, g, h, ab);
  }
  const __m256i travail[8] = {a, b, c, d, e, f, g, h};
  for (int mot = 0; mot < 8; ++mot)
    AEtat[mot] = _mm256_blendv_epi8(AEtat[mot], Ajouter(AEtat[mot], travail[mot]), AMasque);
}

CALVANE_CIBLE_AVX2 void HacherGroupe(const TypeMessageSha512* AMessages, size_t ANombre) {
  alignas(32) static constexpr uint8_t KBlocVide[KOctetsBlocSha512] = {};
  TVoieSha512 voies[KMessagesSha512Entrelaces];
  size_t blocsMax = 0;
  alignas(32) uint64_t depart[8][KMessagesSha512Entrelaces] = {};
  for (size_t voie = 0; voie < ANombre; ++voie) {
    voies[voie].Preparer(AMessages[voie].Octets, AMessages[voie].Taille);
    blocsMax = std::max(blocsMax, voies[voie].Blocs);
    const uint64_t* valeurs = AMessages[voie].Sha384 ? KDepartSha384 : KDepartSha512;
    for (int mot = 0; mot < 8; ++mot) depart[mot][voie] = valeurs[mot];
  }
  __m256i etat[8];
  for (int mot = 0; mot < 8; ++mot)
    etat[mot] = _mm256_load_si256(reinterpret_cast<const __m256i*>(depart[mot]));
  __m256i mots[16];
  for (size_t bloc = 0; bloc < blocsMax; ++bloc) {
    const uint8_t* blocs[KMessagesSha512Entrelaces];
    alignas(32) int64_t masque[KMessagesSha512Entrelaces];
    for (size_t voie = 0; voie < KMessagesSha512Entrelaces; ++voie) {
      const bool active = voie < ANombre && bloc < voies[voie].Blocs;
      blocs[voie] = active ? voies[voie].Bloc(bloc) : KBlocVide;
      masque[voie] = active ? -1 : 0;
    }
    ChargerMots(blocs, mots);
    CompresserBlocs(etat, mots, _mm256_load_si256(reinterpret_cast<const __m256i*>(masque)));
  }
  alignas(32) uint64_t fin[8][KMessagesSha512Entrelaces];
  for (int mot = 0; mot < 8; ++mot)
    _mm256_store_si256(reinterpret_cast<__m256i*>(fin[mot]), etat[mot]);
  for (size_t voie = 0; voie < ANombre; ++voie) {
    const int motsSortis = AMessages[voie].Sha384 ? 6 : 8;
    for (int mot = 0; mot < motsSortis; ++mot)
      for (int octet = 0; octet < 8; ++octet)
        AMessages[voie].Condense[8 * mot + octet] =
            static_cast<uint8_t>(fin[mot][voie] >> (56 - 8 * octet));
  }
  OPENSSL_cleanse(voies, sizeof(voies));
  OPENSSL_cleanse(mots, sizeof(mots));
  OPENSSL_cleanse(etat, sizeof(etat));
  OPENSSL_cleanse(fin, sizeof(fin));
}

}  // namespace

bool Sha512EntrelaceDisponible() {
  // The processor's description may not be read yet when a static initialiser calls.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

void HacherSha512Entrelace(const TypeMessageSha512* AMessages, size_t ANombre) {
  for (size_t debut = 0; debut < ANombre; debut += KMessagesSha512Entrelaces)
    HacherGroupe(AMessages + debut, std::min(KMessagesSha512Entrelaces, ANombre - debut));
}

#else

bool Sha512EntrelaceDisponible() {
  return false;
}

void HacherSha512Entrelace(const TypeMessageSha512*, size_t) {}

#endif

}  // namespace calvane

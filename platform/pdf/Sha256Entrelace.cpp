/*
 * Computes SHA-256 digests with the x86 SHA instructions, up to three messages at a time, so that
 * one message's instructions run while another's wait for their results. HacherSha256Entrelace
 * cuts its messages into groups; HacherGroupe loads each state, advances the group block by block
 * through CompresserBlocs, then writes the digests and wipes its working memory.
 * Sha256EntrelaceDisponible must have returned true first: a processor without these instructions
 * faults on them.
 */
#include "platform/pdf/Sha256Entrelace.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>

#include "platform/pdf/FinMessageSha.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#define CALVANE_SHA256_X86 1
#endif

namespace calvane {

#ifdef CALVANE_SHA256_X86

namespace {

// Allows the instructions in the marked functions alone; the rest of the unit keeps the build's
// own target, so the availability test can run on any processor.
#define CALVANE_CIBLE_SHA __attribute__((target("sha,sse4.1,ssse3")))

constexpr size_t KOctetsBlocSha256 = 64;

// The alignment is required by the aligned load in CompresserBlocs, which reads four constants per
// group of rounds.
alignas(16) constexpr uint32_t KConstantesSha256[64] = {
    0x428a2f98u, 0x71374491u, 0xb5c0fbcfu, 0xe9b5dba5u, 0x3956c25bu, 0x59f111f1u, 0x923f82a4u,
    0xab1c5ed5u, 0xd807aa98u, 0x12835b01u, 0x243185beu, 0x550c7dc3u, 0x72be5d74u, 0x80deb1feu,
    0x9bdc06a7u, 0xc19bf174u, 0xe49b69c1u, 0xefbe4786u, 0x0fc19dc6u, 0x240ca1ccu, 0x2de92c6fu,
    0x4a7484aau, 0x5cb0a9dcu, 0x76f988dau, 0x983e5152u, 0xa831c66du, 0xb00327c8u, 0xbf597fc7u,
    0xc6e00bf3u, 0xd5a79147u, 0x06ca6351u, 0x14292967u, 0x27b70a85u, 0x2e1b2138u, 0x4d2c6dfcu,
    0x53380d13u, 0x650a7354u, 0x766a0abbu, 0x81c2c92eu, 0x92722c85u, 0xa2bfe8a1u, 0xa81a664bu,
    0xc24b8b70u, 0xc76c51a3u, 0xd192e819u, 0xd6990624u, 0xf40e3585u, 0x106aa070u, 0x19a4c116u,
    0x1e376c08u, 0x2748774cu, 0x34b0bcb5u, 0x391c0cb3u, 0x4ed8aa4au, 0x5b9cca4fu, 0x682e6ff3u,
    0x748f82eeu, 0x78a5636fu, 0x84c87814u, 0x8cc70208u, 0x90befffau, 0xa4506cebu, 0xbef9a3f7u,
    0xc67178f2u};

constexpr uint32_t KDepartSha256[8] = {0x6a09e667u, 0xbb67ae85u, 0x3c6ef372u, 0xa54ff53au,
                                       0x510e527fu, 0x9b05688cu, 0x1f83d9abu, 0x5be0cd19u};

// A message's digest under way: its state as the SHA instructions hold it (ABEF and CDGH) and
// its blocks.
struct TFluxSha256 {
  __m128i Abef;
  __m128i Cdgh;
  // Refers to the message's whole blocks where they are, so the message must stay in place until
  // its last block is read.
  TFinMessageSha<KOctetsBlocSha256, 8> Entree;
  const TypeMessageSha256* Message = nullptr;

  CALVANE_CIBLE_SHA void Preparer(const TypeMessageSha256* AMessage) {
    Message = AMessage;
    Entree.Preparer(AMessage->Octets, AMessage->Taille);
    // The instructions want the state as ABEF and CDGH.
    const __m128i abcd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(KDepartSha256));
    const __m128i efgh = _mm_loadu_si128(reinterpret_cast<const __m128i*>(KDepartSha256 + 4));
    // Lowest lane first, abcd becomes b a d c and efgh becomes h g f e. Abef then holds f e b a
    // and Cdgh holds h g d c, the order the round instruction reads.
    const __m128i cdab = _mm_shuffle_epi32(abcd, 0xB1);
    const __m128i hgfe = _mm_shuffle_epi32(efgh, 0x1B);
    Abef = _mm_alignr_epi8(cdab, hgfe, 8);
    Cdgh = _mm_blend_epi16(hgfe, cdab, 0xF0);
  }

  CALVANE_CIBLE_SHA void Ecrire() const {
    // Undoes the arrangement of Preparer: feba holds a b e f and dchg holds g h c d, lowest lane
    // first, so the two stores give a b c d, then e f g h.
    const __m128i feba = _mm_shuffle_epi32(Abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(Cdgh, 0xB1);
    alignas(16) uint32_t mots[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(mots), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_store_si128(reinterpret_cast<__m128i*>(mots + 4), _mm_alignr_epi8(dchg, feba, 8));
    // Each word goes out with its high byte first, as the digest requires: 0x01020304 is written
    // 01 02 03 04.
    for (int mot = 0; mot < 8; ++mot)
      for (int octet = 0; octet < 4; ++octet)
        Message->Condense[4 * mot + octet] = static_cast<uint8_t>(mots[mot] >> (24 - 8 * octet));
    // A plain memset on an array about to disappear could be optimised away; OPENSSL_cleanse is
    // not.
    OPENSSL_cleanse(mots, sizeof(mots));
  }
};

// One block of each of AN messages, their instructions interleaved.
template <size_t AN>
CALVANE_CIBLE_SHA void CompresserBlocs(TFluxSha256* const* AFlux, const uint8_t* const* ABlocs) {
  // Reverses the bytes inside each 32-bit word, because SHA-256 reads its blocks as big-endian
  // words and x86 loads them little-endian.
  const __m128i inversion = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
  __m128i abef[AN], cdgh[AN], mots[AN][4];
  for (size_t f = 0; f < AN; ++f) {
    abef[f] = AFlux[f]->Abef;
    cdgh[f] = AFlux[f]->Cdgh;
    for (int quart = 0; quart < 4; ++quart)
      mots[f][quart] = _mm_shuffle_epi8(
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(ABlocs[f] + 16 * quart)), inversion);
  }
  // Sixteen groups of four rounds; group i reads the schedule's words 4i to 4i+3, and prepares
  // the words of the groups to come.
#pragma GCC unroll 16
  for (int groupe = 0; groupe < 16; ++groupe) {
    const __m128i constantes =
        _mm_load_si128(reinterpret_cast<const __m128i*>(KConstantesSha256 + 4 * groupe));
    for (size_t f = 0; f < AN; ++f) {
      // mots is a ring of four vectors holding the sixteen schedule words in use, hence the
      // indices modulo 4.
      __m128i mot = _mm_add_epi32(mots[f][groupe & 3], constantes);
      // Two rounds, using the two low words of mot. The result is the new ABEF while the old ABEF
      // becomes the new CDGH, so the second call swaps the two and the names are right again after
      // four rounds.
      cdgh[f] = _mm_sha256rnds2_epu32(cdgh[f], abef[f], mot);
      // Completes the next group's words: group 3 makes words 16 to 19, with decale holding words
      // 9 to 12, and group 14 makes the last, 60 to 63.
      if (groupe >= 3 && groupe < 15) {
        const __m128i decale = _mm_alignr_epi8(mots[f][groupe & 3], mots[f][(groupe - 1) & 3], 4);
        mots[f][(groupe + 1) & 3] = _mm_sha256msg2_epu32(
            _mm_add_epi32(mots[f][(groupe + 1) & 3], decale), mots[f][groupe & 3]);
      }
      mot = _mm_shuffle_epi32(mot, 0x0E);
      abef[f] = _mm_sha256rnds2_epu32(abef[f], cdgh[f], mot);
      // Starts the words of three groups ahead: group 1 begins 16 to 19, group 12 begins 60 to 63.
      // It overwrites the vector that decale has just read, so it must come after that step.
      if (groupe >= 1 && groupe < 13)
        mots[f][(groupe + 3) & 3] =
            _mm_sha256msg1_epu32(mots[f][(groupe + 3) & 3], mots[f][groupe & 3]);
    }
  }
  // The state from before the block is added to the result, which is why the rounds worked on
  // copies.
  for (size_t f = 0; f < AN; ++f) {
    AFlux[f]->Abef = _mm_add_epi32(AFlux[f]->Abef, abef[f]);
    AFlux[f]->Cdgh = _mm_add_epi32(AFlux[f]->Cdgh, cdgh[f]);
  }
}

// ANombre must be from 1 to KMessagesSha256Entrelaces: ordre[0] is read without a test.
CALVANE_CIBLE_SHA void HacherGroupe(const TypeMessageSha256* AMessages, size_t ANombre) {
  TFluxSha256 flux[KMessagesSha256Entrelaces];
  // The longest first: past the end of the shorter ones, the longer ones go on alone.
  TFluxSha256* ordre[KMessagesSha256Entrelaces] = {};
  for (size_t f = 0; f < ANombre; ++f) {
    flux[f].Preparer(&AMessages[f]);
    ordre[f] = &flux[f];
  }
  std::sort(ordre, ordre + ANombre, [](const TFluxSha256* AA, const TFluxSha256* AB) {
    return AA->Entree.Blocs > AB->Entree.Blocs;
  });
  // With messages of 5, 3 and 1 blocks, block 0 runs three together, blocks 1 and 2 run two, and
  // blocks 3 and 4 run one. The count cannot fall below 1, since ordre[0] still has the current
  // block.
  size_t actifs = ANombre;
  for (size_t bloc = 0; bloc < ordre[0]->Entree.Blocs; ++bloc) {
    while (ordre[actifs - 1]->Entree.Blocs <= bloc) --actifs;
    const uint8_t* blocs[KMessagesSha256Entrelaces];
    for (size_t f = 0; f < actifs; ++f) blocs[f] = ordre[f]->Entree.Bloc(bloc);
    static_assert(KMessagesSha256Entrelaces == 3, "one case per count of messages");
    switch (actifs) {
      case 1:
        CompresserBlocs<1>(ordre, blocs);
        break;
      case 2:
        CompresserBlocs<2>(ordre, blocs);
        break;
      default:
        CompresserBlocs<3>(ordre, blocs);
        break;
    }
  }
  for (size_t f = 0; f < ANombre; ++f) flux[f].Ecrire();
  // The states and the copied message ends are wiped once the digests are out.
  OPENSSL_cleanse(flux, sizeof(flux));
}

}  // namespace

bool Sha256EntrelaceDisponible() {
  // Asked of the processor itself: not every compiler names the SHA extensions in
  // __builtin_cpu_supports. Once: under a hypervisor each cpuid traps, some microseconds a
  // derivation.
  static const bool disponible = [] {
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
    const bool sse41 = (ecx & bit_SSE4_1) != 0 && (ecx & bit_SSSE3) != 0;
    // Fails when the processor has no leaf 7, and so no SHA bit to read.
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) return false;
    return sse41 && (ebx & bit_SHA) != 0;
  }();
  return disponible;
}

void HacherSha256Entrelace(const TypeMessageSha256* AMessages, size_t ANombre) {
  // Seven messages make groups of 3, 3 and 1; none makes no group at all.
  for (size_t debut = 0; debut < ANombre; debut += KMessagesSha256Entrelaces)
    HacherGroupe(AMessages + debut, std::min(KMessagesSha256Entrelaces, ANombre - debut));
}

#else

bool Sha256EntrelaceDisponible() {
  return false;
}

// Writes no digest: callers must heed the false above and hash another way.
void HacherSha256Entrelace(const TypeMessageSha256*, size_t) {}

#endif

}  // namespace calvane

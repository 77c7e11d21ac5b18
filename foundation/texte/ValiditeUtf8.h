#pragma once

// The quick check of UTF-8 that readers of outside strings run on every string, with the
// processor's byte vectors where it has them. Included by the few units that read strings; the
// whole check is LongueurUtf8Valide (Utf16.h).

#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace calvane::utf8 {

// True when the ATaille bytes at AOctets are ASCII and well-formed two-byte sequences; false
// when they hold anything else, or more than 32 bytes, or when fewer than 32 bytes may be read
// from AOctets (ALisibles): the whole check then settles them. Short strings inside a buffer,
// most of what readers read, are checked in two vectors without a loop.
inline bool EstUtf8CourantValide(const unsigned char* AOctets, size_t ATaille, size_t ALisibles) {
#if defined(__SSE2__)
  if (ATaille > 32 || ALisibles < 32) return false;
  const __m128i bas = _mm_loadu_si128(reinterpret_cast<const __m128i*>(AOctets));
  const __m128i haut = _mm_loadu_si128(reinterpret_cast<const __m128i*>(AOctets + 16));
  // As signed bytes: continuations are -128 to -65, two-byte leads 0xC2 to 0xDF -62 to -33.
  const __m128i limiteSuite = _mm_set1_epi8(-64);
  const __m128i avantTete = _mm_set1_epi8(-63);
  const __m128i apresTete = _mm_set1_epi8(-32);
  auto masque = [](__m128i AOctetsBas, __m128i AOctetsHaut) {
    return static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(AOctetsBas))) |
           static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(AOctetsHaut))) << 16;
  };
  auto tetes = [&](__m128i AOctets16) {
    return _mm_and_si128(_mm_cmpgt_epi8(AOctets16, avantTete),
                         _mm_cmplt_epi8(AOctets16, apresTete));
  };
  const uint64_t garde = (uint64_t{1} << ATaille) - 1;
  const uint64_t nonAscii = masque(bas, haut) & garde;
  const uint64_t suites =
      masque(_mm_cmplt_epi8(bas, limiteSuite), _mm_cmplt_epi8(haut, limiteSuite)) & garde;
  const uint64_t tetesDeux = masque(tetes(bas), tetes(haut)) & garde;
  // Every byte ASCII, a continuation or a two-byte lead; each continuation right after a lead,
  // the last byte no lead.
  return (nonAscii & ~suites & ~tetesDeux) == 0 && suites == (tetesDeux << 1);
#else
  (void)AOctets, (void)ATaille, (void)ALisibles;
  return false;
#endif
}

}  // namespace calvane::utf8

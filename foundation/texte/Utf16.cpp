#include "foundation/texte/Utf16.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/texte/Utf.h"

namespace calvane {

namespace {

constexpr char32_t KRemplacement = 0xFFFD;

// First UTF-16 code unit of a code point: what decides the UTF-16 order.
char16_t PremiereUnite(char32_t ACp) {
  return ACp < 0x10000 ? static_cast<char16_t>(ACp)
                       : static_cast<char16_t>(0xD800 + ((ACp - 0x10000) >> 10));
}

// Length of the well-formed UTF-8 sequence at `AOctets`, 0 when it is not one.
size_t SequenceUtf8(const unsigned char* AOctets, size_t AReste) {
  const unsigned char c = AOctets[0];
  if (c < 0x80) return 1;
  auto suite = [&](size_t i, unsigned char AMin = 0x80, unsigned char AMax = 0xBF) {
    return i < AReste && AOctets[i] >= AMin && AOctets[i] <= AMax;
  };
  if (c >= 0xC2 && c <= 0xDF) return suite(1) ? 2 : 0;
  if (c == 0xE0) return suite(1, 0xA0) && suite(2) ? 3 : 0;
  if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return suite(1) && suite(2) ? 3 : 0;
  if (c == 0xED) return suite(1, 0x80, 0x9F) && suite(2) ? 3 : 0;
  if (c == 0xF0) return suite(1, 0x90) && suite(2) && suite(3) ? 4 : 0;
  if (c >= 0xF1 && c <= 0xF3) return suite(1) && suite(2) && suite(3) ? 4 : 0;
  if (c == 0xF4) return suite(1, 0x80, 0x8F) && suite(2) && suite(3) ? 4 : 0;
  return 0;
}

// Decodes the character at `APosition` as RendreUtf8Valide would leave it: a
// byte that starts no well-formed sequence is one U+FFFD.
char32_t PointDeCodeRemplace(std::string_view ATexte, size_t& APosition) {
  const auto* p = reinterpret_cast<const unsigned char*>(ATexte.data()) + APosition;
  const size_t n = SequenceUtf8(p, ATexte.size() - APosition);
  if (n == 0) {
    ++APosition;
    return KRemplacement;
  }
  APosition += n;
  if (n == 1) return p[0];
  char32_t cp = p[0] & (0xFF >> (n + 1));
  for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (p[k] & 0x3F);
  return cp;
}

}  // namespace

std::u16string Utf8VersUtf16(std::string_view ATexte) {
  std::u16string resultat;
  resultat.reserve(ATexte.size());
  size_t pos = 0;
  while (pos < ATexte.size()) {
    const char32_t cp = LirePointDeCode(ATexte, pos);
    if (cp < 0x10000) {
      resultat += static_cast<char16_t>(cp);
    } else {
      resultat += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      resultat += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
  return resultat;
}

std::string Utf16VersUtf8(std::u16string_view ATexte) {
  std::string resultat;
  resultat.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char16_t u = ATexte[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < ATexte.size() && ATexte[i + 1] >= 0xDC00 &&
        ATexte[i + 1] <= 0xDFFF) {
      AjouterPointDeCode(resultat,
                         0x10000 + ((char32_t(u) - 0xD800) << 10) + (ATexte[i + 1] - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AjouterPointDeCode(resultat, KRemplacement);
    } else {
      AjouterPointDeCode(resultat, u);
    }
  }
  return resultat;
}

int32_t LongueurUtf16(std::string_view ATexte) {
  int32_t longueur = 0;
  size_t pos = 0;
  while (pos < ATexte.size()) {
    // ASCII runs eight bytes at a time, one unit each: an ASCII byte is a character of its own
    // that no sequence, well-formed or not, runs over.
    uint64_t mot = 0;
    while (pos + sizeof mot <= ATexte.size()) {
      std::memcpy(&mot, ATexte.data() + pos, sizeof mot);
      if (mot & 0x8080808080808080ULL) break;
      pos += sizeof mot;
      longueur += static_cast<int32_t>(sizeof mot);
    }
    if (pos >= ATexte.size()) break;
    longueur += LirePointDeCode(ATexte, pos) < 0x10000 ? 1 : 2;
  }
  return longueur;
}

int32_t ComparerUtf16(std::string_view ATexte1, std::string_view ATexte2) {
  const size_t commun = std::min(ATexte1.size(), ATexte2.size());
  size_t i = 0;
  while (i < commun && ATexte1[i] == ATexte2[i]) ++i;
  if (i == ATexte1.size() && i == ATexte2.size()) return 0;
  // Back to a character boundary of both texts: just after an ASCII byte, which
  // no sequence, well-formed or not, runs over.
  while (i > 0 && static_cast<uint8_t>(ATexte1[i - 1]) >= 0x80) --i;
  // Then compare what the decoder gives, so that ill-formed bytes order as the
  // U+FFFD that replaces them when they are read.
  size_t posA = i;
  size_t posB = i;
  while (posA < ATexte1.size() && posB < ATexte2.size()) {
    const char32_t cpA = PointDeCodeRemplace(ATexte1, posA);
    const char32_t cpB = PointDeCodeRemplace(ATexte2, posB);
    if (cpA == cpB) continue;
    const char16_t uA = PremiereUnite(cpA);
    const char16_t uB = PremiereUnite(cpB);
    if (uA != uB) return uA < uB ? -1 : 1;
    return cpA < cpB ? -1 : 1;
  }
  if (posA < ATexte1.size()) return 1;
  if (posB < ATexte2.size()) return -1;
  return 0;
}

namespace {

constexpr uint64_t KBitsHauts = 0x8080808080808080ull;

// One bit a byte (bit k for byte k) of what the check looks at in up to sixteen bytes.
struct TMasquesOctets {
  uint32_t NonAscii = 0;  // bit 7 set
  uint32_t Bit6 = 0;      // with bit 7: a lead byte; without: a continuation byte
  uint32_t Bit5 = 0;      // with bits 7 and 6: a lead of three or four bytes
  uint32_t Surlong = 0;   // 0xC0 or 0xC1, which start only overlong forms
};

#if defined(__SSE2__)
// The masks of the sixteen bytes at AOctets, with the processor's byte vectors.
TMasquesOctets Masques16(const unsigned char* AOctets) {
  const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(AOctets));
  const __m128i fois2 = _mm_add_epi8(octets, octets);  // each byte shifted left by one
  const __m128i fois4 = _mm_add_epi8(fois2, fois2);
  const __m128i surlong =
      _mm_cmpeq_epi8(_mm_and_si128(octets, _mm_set1_epi8(char(0xFE))), _mm_set1_epi8(char(0xC0)));
  return {static_cast<uint32_t>(_mm_movemask_epi8(octets)),
          static_cast<uint32_t>(_mm_movemask_epi8(fois2)),
          static_cast<uint32_t>(_mm_movemask_epi8(fois4)),
          static_cast<uint32_t>(_mm_movemask_epi8(surlong))};
}
#endif

// The faults of a piece of ANombre bytes as far as ASCII and two-byte sequences go: each
// continuation byte must follow a two-byte lead (ARetenue: the previous piece ended with one,
// and comes back set when this one does), and no byte may be a longer lead or 0xC0, 0xC1. A
// piece without fault is well-formed; one with a fault is left to the decoder.
uint32_t FautesMorceau(const TMasquesOctets& AMasques, size_t ANombre, uint32_t& ARetenue) {
  const uint32_t tetes = AMasques.NonAscii & AMasques.Bit6;
  const uint32_t suites = AMasques.NonAscii & ~AMasques.Bit6;
  const uint32_t attendues = ((tetes << 1) | ARetenue) & ((1u << ANombre) - 1);
  ARetenue = (tetes >> (ANombre - 1)) & 1;
  return (tetes & (AMasques.Bit5 | AMasques.Surlong)) | (suites ^ attendues);
}

// Bit 7 of each byte of the word, packed into its low byte.
uint32_t Tasser(uint64_t AMot) {
  return static_cast<uint32_t>(((AMot & KBitsHauts) * 0x0002040810204081ull) >> 56);
}

// The masks of a word whose first byte is its low byte.
TMasquesOctets MasquesMot(uint64_t AMot) {
  TMasquesOctets masques;
  masques.NonAscii = Tasser(AMot);
  if (masques.NonAscii == 0) return masques;
  masques.Bit6 = Tasser(AMot << 1);
  masques.Bit5 = Tasser(AMot << 2);
  // Bits 1 to 4 all zero: with a two-byte lead, 0xC0 or 0xC1.
  const uint64_t milieu = AMot & 0x1E1E1E1E1E1E1E1Eull;
  masques.Surlong = Tasser(~(milieu + 0x7F7F7F7F7F7F7F7Full));
  return masques;
}

// The eight bytes at AOctets, the first in the low byte.
uint64_t MotPetitBoutiste(const unsigned char* AOctets) {
  uint64_t mot;
  std::memcpy(&mot, AOctets, 8);
  if constexpr (std::endian::native == std::endian::big) mot = __builtin_bswap64(mot);
  return mot;
}

// The masks of the ANombre bytes at AOctets (1 to 16) read word by word, without going past
// them: for texts shorter than a vector, or without vectors.
[[gnu::noinline]] TMasquesOctets MasquesMorceauCourt(const unsigned char* AOctets, size_t ANombre) {
  uint64_t bas = 0, haut = 0;
  if (ANombre >= 8) {
    bas = MotPetitBoutiste(AOctets);
    // The word that ends with the bytes, the ones already in `bas` shifted out.
    if (ANombre > 8) haut = MotPetitBoutiste(AOctets + ANombre - 8) >> (8 * (16 - ANombre));
  } else {
    for (size_t k = 0; k < ANombre; ++k) bas |= uint64_t{AOctets[k]} << (8 * k);
  }
  const TMasquesOctets m1 = MasquesMot(bas);
  const TMasquesOctets m2 = MasquesMot(haut);
  return {m1.NonAscii | m2.NonAscii << 8, m1.Bit6 | m2.Bit6 << 8, m1.Bit5 | m2.Bit5 << 8,
          m1.Surlong | m2.Surlong << 8};
}

// The masks of the ANombre bytes at AOctets (1 to 16), read without going outside the text,
// which starts at ADebut.
TMasquesOctets MasquesMorceau(const unsigned char* ADebut, const unsigned char* AOctets,
                              size_t ANombre) {
#if defined(__SSE2__)
  if (ANombre == 16) return Masques16(AOctets);
  if (AOctets + ANombre - ADebut >= 16) {
    // The sixteen bytes that end with the piece, those before it shifted out.
    TMasquesOctets masques = Masques16(AOctets + ANombre - 16);
    const unsigned avant = static_cast<unsigned>(16 - ANombre);
    return {masques.NonAscii >> avant, masques.Bit6 >> avant, masques.Bit5 >> avant,
            masques.Surlong >> avant};
  }
#else
  (void)ADebut;
#endif
  return MasquesMorceauCourt(AOctets, ANombre);
}

// The decoder's check, one sequence at a time, from APosition to at least AFin; AValide comes
// back false at the first byte that starts no well-formed sequence.
[[gnu::noinline]] size_t DecoderJusqua(const unsigned char* AOctets, size_t ATaille,
                                       size_t APosition, size_t AFin, bool& AValide) {
  while (APosition < AFin) {
    const size_t n = SequenceUtf8(AOctets + APosition, ATaille - APosition);
    if (n == 0) {
      AValide = false;
      return APosition;
    }
    APosition += n;
  }
  return APosition;
}

}  // namespace

size_t LongueurUtf8Valide(std::string_view ATexte) {
  const auto* p = reinterpret_cast<const unsigned char*>(ATexte.data());
  const size_t taille = ATexte.size();
  size_t i = 0;
  uint32_t retenue = 0;
  bool valide = true;
  while (i < taille) {
    const size_t nombre = std::min<size_t>(16, taille - i);
    const TMasquesOctets masques = MasquesMorceau(p, p + i, nombre);
    if (masques.NonAscii == 0 && retenue == 0) {
      i += nombre;
      continue;
    }
    const uint32_t retenueAvant = retenue;
    if (FautesMorceau(masques, nombre, retenue) == 0) [[likely]] {
      i += nombre;
      continue;
    }
    // From the lead that the previous piece ended with, if any: a character boundary.
    i = DecoderJusqua(p, taille, i - retenueAvant, i + nombre, valide);
    if (!valide) return i;
    retenue = 0;
  }
  if (retenue == 0) return taille;
  return taille - 1;  // a lead at the end, without its continuation
}

void RendreUtf8Valide(std::string& ATexte) {
  const auto* p = reinterpret_cast<const unsigned char*>(ATexte.data());
  const size_t taille = ATexte.size();
  size_t i = LongueurUtf8Valide(ATexte);
  if (i == taille) return;
  std::string corrige(ATexte, 0, i);
  while (i < taille) {
    const size_t n = SequenceUtf8(p + i, taille - i);
    if (n == 0) {
      corrige += "\xEF\xBF\xBD";
      ++i;
    } else {
      corrige.append(ATexte, i, n);
      i += n;
    }
  }
  ATexte = std::move(corrige);
}

}  // namespace calvane

#include "foundation/texte/Utf16.h"

#include <algorithm>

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

void RendreUtf8Valide(std::string& ATexte) {
  const auto* p = reinterpret_cast<const unsigned char*>(ATexte.data());
  const size_t taille = ATexte.size();
  size_t i = 0;
  while (i < taille) {
    const size_t n = SequenceUtf8(p + i, taille - i);
    if (n == 0) break;
    i += n;
  }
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

#include "foundation/Utf16.h"

#include <algorithm>

namespace calvane {

namespace {

constexpr char32_t KRemplacement = 0xFFFD;

// Decodes the code point at APos and advances APos past it; an ill-formed
// sequence yields U+FFFD and consumes one byte.
char32_t DecoderUtf8(std::string_view ATexte, size_t& APos) {
  const auto octet = [&](size_t i) { return static_cast<uint8_t>(ATexte[i]); };
  const uint8_t premier = octet(APos);
  if (premier < 0x80) {
    ++APos;
    return premier;
  }
  int suite;
  char32_t cp;
  char32_t minimum;
  if (premier >= 0xC2 && premier <= 0xDF) {
    suite = 1;
    cp = premier & 0x1F;
    minimum = 0x80;
  } else if (premier >= 0xE0 && premier <= 0xEF) {
    suite = 2;
    cp = premier & 0x0F;
    minimum = 0x800;
  } else if (premier >= 0xF0 && premier <= 0xF4) {
    suite = 3;
    cp = premier & 0x07;
    minimum = 0x10000;
  } else {
    ++APos;
    return KRemplacement;
  }
  if (APos + suite >= ATexte.size()) {
    ++APos;
    return KRemplacement;
  }
  for (int i = 1; i <= suite; ++i) {
    const uint8_t o = octet(APos + i);
    if ((o & 0xC0) != 0x80) {
      ++APos;
      return KRemplacement;
    }
    cp = (cp << 6) | (o & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++APos;
    return KRemplacement;
  }
  APos += suite + 1;
  return cp;
}

void AjouterUtf8(std::string& AResultat, char32_t ACp) {
  if (ACp < 0x80) {
    AResultat += static_cast<char>(ACp);
  } else if (ACp < 0x800) {
    AResultat += static_cast<char>(0xC0 | (ACp >> 6));
    AResultat += static_cast<char>(0x80 | (ACp & 0x3F));
  } else if (ACp < 0x10000) {
    AResultat += static_cast<char>(0xE0 | (ACp >> 12));
    AResultat += static_cast<char>(0x80 | ((ACp >> 6) & 0x3F));
    AResultat += static_cast<char>(0x80 | (ACp & 0x3F));
  } else {
    AResultat += static_cast<char>(0xF0 | (ACp >> 18));
    AResultat += static_cast<char>(0x80 | ((ACp >> 12) & 0x3F));
    AResultat += static_cast<char>(0x80 | ((ACp >> 6) & 0x3F));
    AResultat += static_cast<char>(0x80 | (ACp & 0x3F));
  }
}

// First UTF-16 code unit of a code point: what decides the UTF-16 order.
char16_t PremiereUnite(char32_t ACp) {
  return ACp < 0x10000 ? static_cast<char16_t>(ACp)
                       : static_cast<char16_t>(0xD800 + ((ACp - 0x10000) >> 10));
}

}  // namespace

std::u16string Utf8VersUtf16(std::string_view ATexte) {
  std::u16string resultat;
  resultat.reserve(ATexte.size());
  size_t pos = 0;
  while (pos < ATexte.size()) {
    const char32_t cp = DecoderUtf8(ATexte, pos);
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
      AjouterUtf8(resultat, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (ATexte[i + 1] - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AjouterUtf8(resultat, KRemplacement);
    } else {
      AjouterUtf8(resultat, u);
    }
  }
  return resultat;
}

int32_t LongueurUtf16(std::string_view ATexte) {
  int32_t longueur = 0;
  size_t pos = 0;
  while (pos < ATexte.size()) {
    longueur += DecoderUtf8(ATexte, pos) < 0x10000 ? 1 : 2;
  }
  return longueur;
}

int32_t ComparerUtf16(std::string_view A, std::string_view B) {
  const size_t commun = std::min(A.size(), B.size());
  size_t i = 0;
  while (i < commun && A[i] == B[i]) ++i;
  if (i == A.size() || i == B.size()) {
    return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
  }
  const size_t difference = i;
  // Back to the start of the character in which the texts part.
  while (i > 0 && (static_cast<uint8_t>(A[i]) & 0xC0) == 0x80) --i;
  size_t posA = i;
  size_t posB = i;
  const char32_t cpA = DecoderUtf8(A, posA);
  const char32_t cpB = DecoderUtf8(B, posB);
  if (cpA != cpB) {
    const char16_t uA = PremiereUnite(cpA);
    const char16_t uB = PremiereUnite(cpB);
    if (uA != uB) return uA < uB ? -1 : 1;
    return cpA < cpB ? -1 : 1;
  }
  // Ill-formed text on both sides decoded as U+FFFD: order by the bytes.
  return static_cast<uint8_t>(A[difference]) < static_cast<uint8_t>(B[difference]) ? -1 : 1;
}

}  // namespace calvane

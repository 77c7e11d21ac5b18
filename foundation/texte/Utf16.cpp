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
  const char32_t cpA = LirePointDeCode(A, posA);
  const char32_t cpB = LirePointDeCode(B, posB);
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

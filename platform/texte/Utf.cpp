#include "platform/texte/Utf.h"

namespace calvane {

namespace {

constexpr char32_t kRemplacement = 0xFFFD;

bool EstSuite(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

}  // namespace

char32_t LirePointDeCode(std::string_view aTexte, size_t& aPosition) {
  const auto octet = [&](size_t i) { return static_cast<unsigned char>(aTexte[i]); };
  unsigned char c = octet(aPosition);
  size_t suite;
  char32_t valeur;
  char32_t minimum;
  if (c < 0x80) {
    ++aPosition;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    suite = 1, valeur = c & 0x1F, minimum = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    suite = 2, valeur = c & 0x0F, minimum = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    suite = 3, valeur = c & 0x07, minimum = 0x10000;
  } else {
    ++aPosition;
    return kRemplacement;
  }
  size_t i = 1;
  for (; i <= suite; ++i) {
    if (aPosition + i >= aTexte.size() || !EstSuite(octet(aPosition + i))) break;
    valeur = (valeur << 6) | (octet(aPosition + i) & 0x3F);
  }
  if (i <= suite) {
    // Truncated sequence: one replacement, resume at the offending byte.
    aPosition += i;
    return kRemplacement;
  }
  aPosition += suite + 1;
  if (valeur < minimum || valeur > 0x10FFFF || (valeur >= 0xD800 && valeur <= 0xDFFF))
    return kRemplacement;
  return valeur;
}

void AjouterPointDeCode(std::string& aTexte, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kRemplacement;
  if (c < 0x80) {
    aTexte += static_cast<char>(c);
  } else if (c < 0x800) {
    aTexte += static_cast<char>(0xC0 | (c >> 6));
    aTexte += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    aTexte += static_cast<char>(0xE0 | (c >> 12));
    aTexte += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    aTexte += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    aTexte += static_cast<char>(0xF0 | (c >> 18));
    aTexte += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    aTexte += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    aTexte += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string PointDeCodeEnUtf8(char32_t aPointDeCode) {
  std::string resultat;
  AjouterPointDeCode(resultat, aPointDeCode);
  return resultat;
}

}  // namespace calvane

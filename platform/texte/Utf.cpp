#include "platform/texte/Utf.h"

namespace calvane {

namespace {

constexpr char32_t kRemplacement = 0xFFFD;

}  // namespace

// Ill-formed input gives one U+FFFD per maximal subpart of a sequence (the
// Unicode recommended practice): the lead byte decides the range allowed for the
// second byte, so overlong forms, surrogates and values past U+10FFFF stop at
// the first byte that cannot belong to a well-formed sequence.
char32_t LirePointDeCode(std::string_view aTexte, size_t& aPosition) {
  const auto octet = [&](size_t i) { return static_cast<unsigned char>(aTexte[i]); };
  const unsigned char c = octet(aPosition);
  if (c < 0x80) {
    ++aPosition;
    return c;
  }
  size_t suite;
  char32_t valeur;
  unsigned char bas = 0x80, haut = 0xBF;  // range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    suite = 1, valeur = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    suite = 2, valeur = c & 0x0F;
    if (c == 0xE0) bas = 0xA0;
    if (c == 0xED) haut = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    suite = 3, valeur = c & 0x07;
    if (c == 0xF0) bas = 0x90;
    if (c == 0xF4) haut = 0x8F;
  } else {
    ++aPosition;
    return kRemplacement;
  }
  size_t i = 1;
  for (; i <= suite && aPosition + i < aTexte.size(); ++i) {
    const unsigned char o = octet(aPosition + i);
    if (i == 1 ? (o < bas || o > haut) : (o & 0xC0) != 0x80) break;
    valeur = (valeur << 6) | (o & 0x3F);
  }
  aPosition += i;
  return i <= suite ? kRemplacement : valeur;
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

#include "platform/texte/Utf.h"

namespace calvane {

namespace {

constexpr char32_t kRemplacement = 0xFFFD;

}  // namespace

// Ill-formed input gives one U+FFFD per maximal subpart of a sequence (the
// Unicode recommended practice): the lead byte decides the range allowed for the
// second byte, so overlong forms, surrogates and values past U+10FFFF stop at
// the first byte that cannot belong to a well-formed sequence.
char32_t LirePointDeCode(std::string_view ATexte, size_t& APosition) {
  const auto octet = [&](size_t i) { return static_cast<unsigned char>(ATexte[i]); };
  const unsigned char c = octet(APosition);
  if (c < 0x80) {
    ++APosition;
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
    ++APosition;
    return kRemplacement;
  }
  size_t i = 1;
  for (; i <= suite && APosition + i < ATexte.size(); ++i) {
    const unsigned char o = octet(APosition + i);
    if (i == 1 ? (o < bas || o > haut) : (o & 0xC0) != 0x80) break;
    valeur = (valeur << 6) | (o & 0x3F);
  }
  APosition += i;
  return i <= suite ? kRemplacement : valeur;
}

void AjouterPointDeCode(std::string& ATexte, char32_t APointDeCode) {
  if (APointDeCode > 0x10FFFF || (APointDeCode >= 0xD800 && APointDeCode <= 0xDFFF))
    APointDeCode = kRemplacement;
  if (APointDeCode < 0x80) {
    ATexte += static_cast<char>(APointDeCode);
  } else if (APointDeCode < 0x800) {
    ATexte += static_cast<char>(0xC0 | (APointDeCode >> 6));
    ATexte += static_cast<char>(0x80 | (APointDeCode & 0x3F));
  } else if (APointDeCode < 0x10000) {
    ATexte += static_cast<char>(0xE0 | (APointDeCode >> 12));
    ATexte += static_cast<char>(0x80 | ((APointDeCode >> 6) & 0x3F));
    ATexte += static_cast<char>(0x80 | (APointDeCode & 0x3F));
  } else {
    ATexte += static_cast<char>(0xF0 | (APointDeCode >> 18));
    ATexte += static_cast<char>(0x80 | ((APointDeCode >> 12) & 0x3F));
    ATexte += static_cast<char>(0x80 | ((APointDeCode >> 6) & 0x3F));
    ATexte += static_cast<char>(0x80 | (APointDeCode & 0x3F));
  }
}

std::string PointDeCodeEnUtf8(char32_t APointDeCode) {
  std::string resultat;
  AjouterPointDeCode(resultat, APointDeCode);
  return resultat;
}

}  // namespace calvane

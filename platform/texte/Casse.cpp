/*
 * Changes case and strips accents by turning UTF-8 into ICU's UTF-16 strings, working there and
 * converting back. Lowering a pure ASCII text skips that round trip, and the two functions that
 * take a single code point query ICU directly.
 */
#include "platform/texte/Casse.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace calvane {

namespace {

std::string VersUtf8(const icu::UnicodeString& ATexte) {
  std::string resultat;
  ATexte.toUTF8String(resultat);
  return resultat;
}

// ICU lengths are 32-bit, so the text must stay under 2 GiB; ill-formed sequences become U+FFFD.
icu::UnicodeString DepuisUtf8(std::string_view ATexte) {
  return icu::UnicodeString::fromUTF8(
      icu::StringPiece(ATexte.data(), static_cast<int32_t>(ATexte.size())));
}

bool EstAscii(std::string_view ATexte) {
  for (char c : ATexte)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

std::string EnMinuscules(std::string_view ATexte) {
  if (EstAscii(ATexte)) {
    std::string resultat(ATexte);
    for (char& c : resultat)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return resultat;
  }
  return VersUtf8(DepuisUtf8(ATexte).toLower(icu::Locale::getFrench()));
}

std::string EnMinusculesSimples(std::string_view ATexte) {
  const icu::UnicodeString texte = DepuisUtf8(ATexte);
  icu::UnicodeString resultat;
  // The index counts UTF-16 units, so a code point above U+FFFF moves it by two.
  for (int32_t i = 0; i < texte.length();) {
    const UChar32 c = texte.char32At(i);
    resultat.append(u_tolower(c));
    i += U16_LENGTH(c);
  }
  return VersUtf8(resultat);
}

// The full mapping can lengthen the text: "ß" gives "SS", while PointDeCodeEnMajuscule leaves it
// as it is.
std::string EnMajuscules(std::string_view ATexte) {
  return VersUtf8(DepuisUtf8(ATexte).toUpper(icu::Locale::getFrench()));
}

char32_t PointDeCodeEnMajuscule(char32_t APointDeCode) {
  return static_cast<char32_t>(u_toupper(static_cast<UChar32>(APointDeCode)));
}

// NFD splits "é" into "e" and U+0301, the mark is dropped, and NFC rejoins whatever else was
// split, such as Hangul syllables. Letters without a decomposition, such as "ø", stay.
std::string SansAccents(std::string_view ATexte) {
  UErrorCode statut = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(statut);
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(statut);
  if (U_FAILURE(statut)) return std::string(ATexte);
  icu::UnicodeString decompose = nfd->normalize(DepuisUtf8(ATexte), statut);
  if (U_FAILURE(statut)) return std::string(ATexte);
  icu::UnicodeString sansMarques;
  for (int32_t i = 0; i < decompose.length();) {
    UChar32 c = decompose.char32At(i);
    if (u_charType(c) != U_NON_SPACING_MARK) sansMarques.append(c);
    i += U16_LENGTH(c);
  }
  icu::UnicodeString resultat = nfc->normalize(sansMarques, statut);
  // If recomposing fails, the stripped text is still returned, in decomposed form.
  return U_FAILURE(statut) ? VersUtf8(sansMarques) : VersUtf8(resultat);
}

bool EstMarqueNonEspacante(char32_t APointDeCode) {
  return u_charType(static_cast<UChar32>(APointDeCode)) == U_NON_SPACING_MARK;
}

}  // namespace calvane

/*
 * Converts between UTF-8 texts and fixed-capacity records, held as a count followed by UTF-16
 * units or Windows-1252 bytes. The count, the array and the capacity come as separate arguments,
 * so one body serves the templates of every N. Reading checks the count against the capacity
 * before touching the characters; writing goes through UTF-16, cuts to the capacity and zeroes
 * what is left. Comparison and serialisation hold no character logic of their own: they turn the
 * record into a text, or a text into the record, through these conversions.
 */
#include "foundation/texte/ChaineCourte.h"

#include <algorithm>
#include <cstring>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/Formateur.h"
#include "foundation/texte/Format.h"
#include "foundation/texte/Utf16.h"
#include "platform/texte/ComparaisonLocale.h"
#include "platform/texte/Encodages.h"

namespace calvane {

namespace {

// Characters outside the code page become '?'.
char UnicodeVersAnsi(char16_t AUnite) {
  int octet = OctetWindows1252(AUnite);
  return octet < 0 ? '?' : static_cast<char>(octet);
}

}  // namespace

std::string ChaineCourteVersChaine(uint16_t ALongueur, const char16_t* ACaracteres,
                                   int32_t ACapacite) {
  // Checked before the view is built, since a larger count would read past the array: 130 in a
  // record of 128 raises.
  if (ALongueur > ACapacite) {
    throw Exception(Formater(
        "Une chaîne courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d",
        {ALongueur, ACapacite}));
  }
  return Utf16VersUtf8(std::u16string_view(ACaracteres, ALongueur));
}

void ChaineVersChaineCourte(std::string_view ATexte, uint16_t& ALongueur, char16_t* ACaracteres,
                            int32_t ACapacite) {
  const std::u16string unites = Utf8VersUtf16(ATexte);
  // The capacity counts UTF-16 units, not UTF-8 bytes: "é" takes two bytes in ATexte but one unit
  // here.
  size_t longueur = std::min(unites.size(), static_cast<size_t>(ACapacite));
  // A character made of a surrogate pair is kept whole or not at all.
  if (longueur < unites.size() && longueur > 0 && unites[longueur - 1] >= 0xD800 &&
      unites[longueur - 1] <= 0xDBFF) {
    // With a capacity of 3, "ab" and a character beyond U+FFFF make 4 units; the third is a high
    // surrogate, so the length drops to 2.
    --longueur;
  }
  // The whole array is cleared first, so that a shorter text leaves nothing of the previous one
  // behind it.
  std::fill(ACaracteres, ACaracteres + ACapacite, u'\0');
  std::copy(unites.begin(), unites.begin() + longueur, ACaracteres);
  ALongueur = static_cast<uint16_t>(longueur);
}

std::string ChaineCourteAnsiVersChaine(uint8_t ALongueur, const char* ACaracteres,
                                       int32_t ACapacite) {
  if (ALongueur > ACapacite) {
    throw Exception(
        Formater("Une chaîne courte ANSI de taille %0:d ne peut être traitée en tant "
                 "que TypeChaineCourte%1:dAnsi",
                 {ALongueur, ACapacite}));
  }
  std::u16string unites(ALongueur, u'\0');
  for (int32_t i = 0; i < ALongueur; ++i) {
    // The cast keeps bytes from 0x80 up positive where char is signed.
    unites[i] = CaractereWindows1252(static_cast<uint8_t>(ACaracteres[i]));
  }
  return Utf16VersUtf8(unites);
}

void ChaineVersChaineCourteAnsi(std::string_view ATexte, uint8_t& ALongueur, char* ACaracteres,
                                int32_t ACapacite) {
  const std::u16string unites = Utf8VersUtf16(ATexte);
  std::fill(ACaracteres, ACaracteres + ACapacite, '\0');
  int32_t longueur = 0;
  // The index counts units read, longueur the bytes written, and they part at a surrogate pair.
  // With a capacity of 2, such a pair followed by "ab" gives "?a".
  for (size_t i = 0; i < unites.size() && longueur < ACapacite; ++i) {
    ACaracteres[longueur++] = UnicodeVersAnsi(unites[i]);
    // A surrogate pair is one character, one '?'.
    if (unites[i] >= 0xD800 && unites[i] <= 0xDBFF && i + 1 < unites.size() &&
        unites[i + 1] >= 0xDC00 && unites[i + 1] <= 0xDFFF) {
      ++i;
    }
  }
  ALongueur = static_cast<uint8_t>(longueur);
}

namespace {

// The text of a short string known by address: its length, then its units.
std::string TexteChaineCourte(const void* AChaine, int32_t ACapacite) {
  const auto* octets = static_cast<const char*>(AChaine);
  uint16_t longueur;
  std::memcpy(&longueur, octets, sizeof longueur);
  // The units start at byte 2, right after the count: both fields align on two bytes, so the
  // record has no padding there.
  return ChaineCourteVersChaine(
      longueur, reinterpret_cast<const char16_t*>(octets + sizeof longueur), ACapacite);
}

std::string TexteChaineCourteAnsi(const void* AChaine, int32_t ACapacite) {
  const auto* octets = static_cast<const char*>(AChaine);
  return ChaineCourteAnsiVersChaine(static_cast<uint8_t>(octets[0]), octets + 1, ACapacite);
}

}  // namespace

int32_t ComparerChaineCourte(const void* AContenu1, const void* AContenu2, int32_t ACapacite) {
  return ComparerSelonLocale(TexteChaineCourte(AContenu1, ACapacite),
                             TexteChaineCourte(AContenu2, ACapacite), kComparaisonIgnorerCasse);
}

int32_t SerialiserChaineCourte(TypeModeSerialisation AMode, uint16_t& ALongueur,
                               char16_t* ACaracteres, int32_t ACapacite,
                               IFormatterTypesSimples& AFormateur) {
  if (AMode == TypeModeSerialisation::mSerialise)
    return AFormateur.EcrireString(ChaineCourteVersChaine(ALongueur, ACaracteres, ACapacite));
  std::string texte;
  const int32_t resultat = AFormateur.LireString(texte);
  // The text is read into a local first, and the record is written only when the result is not
  // negative.
  if (resultat >= 0) ChaineVersChaineCourte(texte, ALongueur, ACaracteres, ACapacite);
  return resultat;
}

int32_t ComparerChaineCourteAnsi(const void* AContenu1, const void* AContenu2, int32_t ACapacite) {
  return ComparerSelonLocale(TexteChaineCourteAnsi(AContenu1, ACapacite),
                             TexteChaineCourteAnsi(AContenu2, ACapacite), kComparaisonIgnorerCasse);
}

int32_t SerialiserChaineCourteAnsi(TypeModeSerialisation AMode, uint8_t& ALongueur,
                                   char* ACaracteres, int32_t ACapacite,
                                   IFormatterTypesSimples& AFormateur) {
  if (AMode == TypeModeSerialisation::mSerialise)
    return AFormateur.EcrireString(ChaineCourteAnsiVersChaine(ALongueur, ACaracteres, ACapacite));
  std::string texte;
  const int32_t resultat = AFormateur.LireString(texte);
  // The text read back may hold characters outside Windows-1252; they enter the record as '?'.
  if (resultat >= 0) ChaineVersChaineCourteAnsi(texte, ALongueur, ACaracteres, ACapacite);
  return resultat;
}

}  // namespace calvane

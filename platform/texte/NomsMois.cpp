/*
 * Gives French month names from ICU's date symbols, building the symbols anew at each call.
 */
#include "platform/texte/NomsMois.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace calvane {

std::string NomMois(int32_t AMois, bool ALong) {
  if (AMois < 1 || AMois > 12) return {};
  UErrorCode etat = U_ZERO_ERROR;
  const icu::DateFormatSymbols symboles(icu::Locale::getFrench(), etat);
  if (U_FAILURE(etat)) return {};
  int32_t nombre = 0;
  // ICU numbers the months from 0.
  const icu::UnicodeString* noms = symboles.getMonths(
      nombre, icu::DateFormatSymbols::FORMAT,
      ALong ? icu::DateFormatSymbols::WIDE : icu::DateFormatSymbols::ABBREVIATED);
  // Month 9 reads index 8, "septembre", so AMois may equal nombre here. The array belongs to
  // symboles, hence the copy.
  if (!noms || AMois > nombre) return {};
  std::string nom;
  noms[AMois - 1].toUTF8String(nom);
  return nom;
}

}  // namespace calvane

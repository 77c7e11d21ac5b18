/*
 * Gives French weekday names from ICU's date symbols, building the symbols anew at each call.
 */
#include "platform/texte/NomsJours.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace calvane {

std::string NomJourSemaine(int32_t AJour, bool ALong) {
  if (AJour < 1 || AJour > 7) return {};
  UErrorCode etat = U_ZERO_ERROR;
  const icu::DateFormatSymbols symboles(icu::Locale::getFrench(), etat);
  if (U_FAILURE(etat)) return {};
  int32_t nombre = 0;
  // ICU numbers the days as the platform does: index 1 is Sunday.
  const icu::UnicodeString* noms = symboles.getWeekdays(
      nombre, icu::DateFormatSymbols::FORMAT,
      ALong ? icu::DateFormatSymbols::WIDE : icu::DateFormatSymbols::ABBREVIATED);
  // The array has an unused entry 0, so day 2 reads index 2, "lundi". It belongs to symboles,
  // hence the copy into nom.
  if (!noms || AJour >= nombre) return {};
  std::string nom;
  noms[AJour].toUTF8String(nom);
  return nom;
}

}  // namespace calvane

#pragma once

// Effect dates: the standard one of a print, a range moved onto whole weeks
// of the school year, and whether a range covers the year.

#include <functional>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

// Today's local date; a test gives its own.
using TFonctionAujourdhui = std::function<TDateTime()>;
TDateTime AujourdhuiLocal();

class TDatesEffetStd {
 public:
  // Keeps the year block for its whole life.
  explicit TDatesEffetStd(const IParametresAnnee& AAnnee,
                          TFonctionAujourdhui AAujourdhui = AujourdhuiLocal)
      : FAnnee(AAnnee), FAujourdhui(std::move(AAujourdhui)) {}

  // Today within the year; a day after the year falls back to its first day.
  TypeDateEffet ImpressionStd() const;

 private:
  const IParametresAnnee& FAnnee;
  TFonctionAujourdhui FAujourdhui;
};

// The start moved to the next week start unless it is one at midnight; the
// end to the day after the week start before it. Weeks start on the year's
// first week start; days before it belong to the weeks before it.
TypeDateEffet AjusterDatesEffetSurSemaines(const IParametresAnnee& AAnnee,
                                           const TypeDateEffet& ADateEffet);

// Without a year block, only the range 0 to 0 covers the year.
bool DateEffetCouvreAnnee(const IParametresAnnee* AAnnee, const TypeDateEffet& ADateEffet);

}  // namespace calvane

#pragma once

// The limit of the school-life rows kept for a year: rows dated on or before
// it are a year and a day old.

#include "foundation/temps/CustomTime.h"

namespace calvane {

// The same day of the month a year before the day of AAujourdhui, the month's
// last day when that year's month has no such day; without time.
double JourUnAnAvant(TDateTime AAujourdhui);
// The day before that one.
double JourUnAnEtUnJourAvant(TDateTime AAujourdhui);

}  // namespace calvane

#pragma once

// The limit of the school-life rows kept for a year: rows dated on or before
// it are a year and a day old.

#include "foundation/temps/CustomTime.h"

namespace calvane {

// The day a year and a day before the day of AAujourdhui (the same day of the
// month a year earlier, the month's last day when it has no such day, then one
// day back); without time.
double JourUnAnEtUnJourAvant(TDateTime AAujourdhui);

}  // namespace calvane

/*
 * Computes the day limits by calendar arithmetic, not by subtracting 365 days.
 */
#include "schooldata/viescolaire/JourUnAnEtUnJourAvant.h"

#include <chrono>
#include <cmath>

namespace calvane {

double JourUnAnAvant(TDateTime AAujourdhui) {
  using namespace std::chrono;
  constexpr sys_days origine{year_month_day{year{1899}, December, day{30}}};
  // TDateTime counts days from the origin above; floor drops the time of day, also for negative
  // values.
  const sys_days jour = origine + days{static_cast<int64_t>(std::floor(AAujourdhui))};
  year_month_day date{jour};
  date = year_month_day{date.year() - years{1}, date.month(), date.day()};
  // 29 February 2024 becomes 29 February 2023, which does not exist, hence 28 February 2023.
  if (!date.ok())
    date = year_month_day{year_month_day_last{date.year(), month_day_last{date.month()}}};
  return static_cast<double>((sys_days{date} - origine).count());
}

double JourUnAnEtUnJourAvant(TDateTime AAujourdhui) {
  return JourUnAnAvant(AAujourdhui) - 1;
}

}  // namespace calvane

#include "foundation/temps/CustomTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

TDateTime TCustomTime::EncoderHeures(uint16_t AHeures, uint16_t AMinutes) {
  if (AHeures >= 24) return 1.0;
  if (AMinutes > 59) throw EConvertError("Argument de codage de l'heure incorrect");
  return (AHeures * 60.0 + AMinutes) / 1440.0;
}

int32_t TCustomTime::DateTimeEnMinutes(TDateTime ADateTime) {
  const double jour = std::fabs(ADateTime - std::trunc(ADateTime));
  const auto millisecondes = static_cast<int64_t>(std::llround(jour * 86400000.0));
  return static_cast<int32_t>(millisecondes / 60000);
}

TDateTime TUtilitaireDateTime::Maintenant() {
  const auto maintenant = std::chrono::system_clock::now();
  return DepuisSecondesUnix(std::chrono::duration<double>(maintenant.time_since_epoch()).count());
}

TDateTime TUtilitaireDateTime::DepuisSecondesUnix(double ASecondes) {
  const double entieres = std::floor(ASecondes);
  const std::time_t secondes = static_cast<std::time_t>(entieres);
  std::tm local{};
  localtime_r(&secondes, &local);  // the reentrant form: any thread may ask the time
  const double millisecondes = std::round((ASecondes - entieres) * 1000.0);
  // Days from 30 December 1899 to the civil date.
  const std::chrono::year_month_day date{
      std::chrono::year(local.tm_year + 1900),
      std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
      std::chrono::day(static_cast<unsigned>(local.tm_mday))};
  const std::chrono::year_month_day origine{std::chrono::year(1899), std::chrono::December,
                                            std::chrono::day(30)};
  const auto jours = (std::chrono::sys_days(date) - std::chrono::sys_days(origine)).count();
  return static_cast<double>(jours) + (local.tm_hour * 3600000.0 + local.tm_min * 60000.0 +
                                       local.tm_sec * 1000.0 + millisecondes) /
                                          86400000.0;
}

TDateTime TUtilitaireDateTime::DateTimeExecution(TDateTime ADateTime) {
  return std::isinf(ADateTime) ? Maintenant() : ADateTime;
}

}  // namespace calvane

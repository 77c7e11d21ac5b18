#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

// Unit symbols that the duration tools give their formatters.
inline constexpr std::string_view kSymboleHeures = "h";
inline constexpr std::string_view kSymboleMinutes = "mn";
inline constexpr std::string_view kSymboleSecondes = "s";

class TCustomTime {
 public:
  TCustomTime() = delete;
  // A whole day (1.0) from 24 hours on; otherwise the time of day AHeures:AMinutes.
  // Minutes above 59 raise EConvertError.
  static TDateTime EncoderHeures(uint16_t AHeures, uint16_t AMinutes);
  // Hours x 60 + minutes of the time of day; seconds ignored.
  static int32_t DateTimeEnMinutes(TDateTime ADateTime);
};

class TUtilitaireDateTime {
 public:
  TUtilitaireDateTime() = delete;
  // The current local date and time in place of an infinity.
  static TDateTime DateTimeExecution(TDateTime ADateTime);
  static TDateTime Maintenant();
  // The local date and time of a moment given in seconds since 1 January 1970 (UTC).
  static TDateTime DepuisSecondesUnix(double ASecondes);
};

}  // namespace calvane

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/reseau/QSIPAddress.h"

namespace calvane {

// A socket address as text.
struct TypeAdresseIP {
  std::string IP;
  std::string Port;
  bool IPV4 = true;
};

// An IPv4 address read from the strict dotted form only (four decimal numbers from 0 to 255,
// blanks removed first): the shortened, octal and hexadecimal forms that the system's parser
// accepts are refused, so that a list of allowed addresses means exactly what it shows.
std::optional<TIPAddress> AnalyserAdresseIPStricte(std::string_view ATexte);
// The address as a number, first byte most significant: ranges compare in this order.
uint32_t ValeurOrdonnee(const TIPAddress& AAdresse);

}  // namespace calvane

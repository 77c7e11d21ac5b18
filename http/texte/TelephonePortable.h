#pragma once

#include <string>

namespace calvane {

// A mobile number and its dialling prefix.
struct TypeTelephonePortable {
  std::string Indicatif;
  std::string Numero;
};

}  // namespace calvane

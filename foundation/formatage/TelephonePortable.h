#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace calvane {

// A mobile number and its dialling prefix.
struct TypeTelephonePortable {
  std::string Indicatif;
  std::string Numero;
};
// Described beside the type, so that every unit stores it and passes it over a link alike.
BOOST_DESCRIBE_STRUCT(TypeTelephonePortable, (), (Indicatif, Numero))

}  // namespace calvane

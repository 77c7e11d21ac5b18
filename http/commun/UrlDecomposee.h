#pragma once

#include <string>
#include <string_view>

#include "foundation/erreurs/Exception.h"

namespace calvane {

CALVANE_EXCEPTION(EUrlDecomposee, Exception);

// A URL in its parts. Any scheme other than https is taken as http.
struct TypeUrlDecomposee {
  bool Https = false;
  std::string Protocole;  // "http" or "https"
  std::string NomServeur;
  int PortTcp = 80;
  std::string Identifiant;
  std::string MotDePasse;
  std::string ParamUrl;   // the path
  std::string ExtraInfo;  // the query and fragment, beginning with "?" or "#"

  // Raises EUrlDecomposee for a text without "scheme://host".
  static TypeUrlDecomposee Decomposer(std::string_view AUrl);
  std::string Recomposer() const;
};

}  // namespace calvane

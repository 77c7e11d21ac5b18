#pragma once

#include <cstdint>
#include <string>

namespace calvane {

// What handlers and the server note about one exchange, for the journals.
struct TSuiviConnexionHttp {
  uint32_t NumeroSession = 0;
  uint32_t NumeroOrdre = 0;
  std::string NomAppel;
  std::string Erreur;
  std::string MessageException;

  void Init() { *this = TSuiviConnexionHttp(); }
};

}  // namespace calvane

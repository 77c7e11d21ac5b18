#pragma once

#include <cstring>

namespace calvane {

// A value of type T read from, or stored at, an address that may not be
// aligned for T (fields of records laid out as peers lay them out).
template <class T>
T Charger(const void* AAdresse) {
  T v;
  std::memcpy(&v, AAdresse, sizeof v);
  return v;
}

template <class T>
void Ranger(void* AAdresse, const T& AValeur) {
  std::memcpy(AAdresse, &AValeur, sizeof AValeur);
}

}  // namespace calvane

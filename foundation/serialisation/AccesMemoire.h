#pragma once

#include <cstring>

namespace calvane {

// A value of type T read from, or stored at, an address that may not be
// aligned for T (fields of records laid out as peers lay them out).
template <class T>
T Charger(const void* adresse) {
  T v;
  std::memcpy(&v, adresse, sizeof v);
  return v;
}

template <class T>
void Ranger(void* adresse, const T& v) {
  std::memcpy(adresse, &v, sizeof v);
}

}  // namespace calvane

#pragma once

// Primitive values of the stored parameter records, read and written one by
// one for the records whose stored forms the blocks do not write themselves.

#include <cstdint>
#include <string>

#include "foundation/serialisation/Formateur.h"

namespace calvane {

inline bool LireBooleenRuzParametres(IFormatter& AFormateur) {
  uint8_t valeur = 0;
  AFormateur.LireBoolean(valeur);
  return valeur != 0;
}
inline uint8_t LireOctetRuzParametres(IFormatter& AFormateur) {
  uint8_t valeur = 0;
  AFormateur.LireByte(valeur);
  return valeur;
}
inline int8_t LireOctetSigneRuzParametres(IFormatter& AFormateur) {
  int8_t valeur = 0;
  AFormateur.LireShortInt(valeur);
  return valeur;
}
inline uint32_t LireCardinalRuzParametres(IFormatter& AFormateur) {
  uint32_t valeur = 0;
  AFormateur.LireCardinal(valeur);
  return valeur;
}
inline int32_t LireIntegerRuzParametres(IFormatter& AFormateur) {
  int32_t valeur = 0;
  AFormateur.LireInteger(valeur);
  return valeur;
}
inline int64_t LireInt64RuzParametres(IFormatter& AFormateur) {
  int64_t valeur = 0;
  AFormateur.LireInt64(valeur);
  return valeur;
}
inline double LireDoubleRuzParametres(IFormatter& AFormateur) {
  double valeur = 0;
  AFormateur.LireDouble(valeur);
  return valeur;
}
inline std::string LireStringRuzParametres(IFormatter& AFormateur) {
  std::string valeur;
  AFormateur.LireString(valeur);
  return valeur;
}

}  // namespace calvane

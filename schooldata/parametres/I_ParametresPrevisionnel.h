#pragma once

// What the tables read of the forecast parameter block: the default numbers
// of pupils per class and per group, read each time a new row is initialised.

#include <cstdint>

namespace calvane {

class TBaseXi;

struct IParametresPrevisionnel {
  virtual ~IParametresPrevisionnel() = default;
  virtual uint32_t GetNombreElevesParClasseParDefaut() const = 0;
  virtual uint32_t GetNombreElevesParGroupeParDefaut() const = 0;
};

// The base's forecast block; null while the base has none.
const IParametresPrevisionnel* ParametresPrevisionnelDeBase(const TBaseXi& ABase);

}  // namespace calvane

#pragma once

// What the tables ask of the progression service of the school base, found
// in the base's list of service proxies.

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceProgression : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{98FEDD67-6ACB-42DF-8CB9-CDDF30649B22}");
  // Creates the default progression of every teaching service of the base.
  virtual void CreerParDefaut() = 0;
};

}  // namespace calvane

#pragma once

// What the repair code asks of the service of the weights of the subjects
// in the classes, found in the base's list of service proxies.

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRelationClasseMatiere : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{B0DBB813-0247-43FC-BBEA-5D78EEFC6691}");
  // Brings the weights of every class's subjects back to their normal form.
  virtual void NormaliserPoids() = 0;
};

}  // namespace calvane

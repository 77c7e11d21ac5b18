#pragma once

// What the repair code and the engine ask of the service of the weights of
// the subjects in the classes, found in the base's list of service proxies.

#include <cstdint>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRelationClasseMatiere : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{B0DBB813-0247-43FC-BBEA-5D78EEFC6691}");
  // Brings the weights of every class's subjects back to their normal form.
  virtual void NormaliserPoids() = 0;
  // Creates the class's missing relations to these subjects.
  virtual void Construire(uint32_t AClasse, const std::vector<uint32_t>& AMatieres) = 0;
};

}  // namespace calvane

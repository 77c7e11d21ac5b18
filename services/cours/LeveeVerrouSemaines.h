#pragma once

// The configuration's locked weeks lifted for the life of a scope and put back, whatever way
// the scope is left: a resource taken out of its courses, or courses rebuilt, must reach every
// week. Without a configuration service there is nothing to lift. Main thread only.

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

class TBaseXi;
struct IServiceParametresConfiguration;

class TLeveeVerrouSemaines {
 public:
  explicit TLeveeVerrouSemaines(TBaseXi& ABase);
  ~TLeveeVerrouSemaines();
  TLeveeVerrouSemaines(const TLeveeVerrouSemaines&) = delete;
  TLeveeVerrouSemaines& operator=(const TLeveeVerrouSemaines&) = delete;

 private:
  TRef<IServiceParametresConfiguration> FConfiguration;
  TypeDomaine FSemaines;
};

}  // namespace calvane

#pragma once

// The query object of a school base reached through its plain base; null
// for a base that is no school base or does not make that query.

#include "schooldata/base/BaseXiMrv.h"

namespace calvane {

template <class R>
R* RequetesDeBaseMrv(TBaseXi& ABase) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  return base ? base->Requetes<R>() : nullptr;
}

}  // namespace calvane

#pragma once

// The query object of a school base reached through its plain base; null
// for a base that is no school base or does not make that query.

#include <string>

#include "platform/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"

namespace calvane {

template <class R>
R* RequetesDeBaseMrv(TBaseXi& ABase) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  return base ? base->Requetes<R>() : nullptr;
}

// The same, for a caller that cannot go on without it: its absence is an error.
template <class R>
R& RequetesExigeesDeBaseMrv(TBaseXi& ABase) {
  R* requetes = RequetesDeBaseMrv<R>(ABase);
  if (!requetes)
    throw Exception("Requêtes absentes de la base : " + std::string(R::ClasseStatique().Nom));
  return *requetes;
}

}  // namespace calvane

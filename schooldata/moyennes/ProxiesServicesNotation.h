#pragma once

// The data-server services that the grade pages change rows through, from
// the base's list of service proxies; null when the base lists none of that
// interface.

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/matieres/ServiceMatiere.h"

namespace calvane {

inline TRef<IServiceMatiere> ObtenirServiceMatiere(const TBaseXi& ABase) {
  return ServiceDeBase<IServiceMatiere>(&ABase);
}
inline TRef<IServiceClasse> ObtenirServiceClasse(const TBaseXi& ABase) {
  return ServiceDeBase<IServiceClasse>(&ABase);
}
inline TRef<IServiceEleve> ObtenirServiceEleve(const TBaseXi& ABase) {
  return ServiceDeBase<IServiceEleve>(&ABase);
}

}  // namespace calvane

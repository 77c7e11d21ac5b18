#pragma once

#include <cstdint>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

// The weeks APremiere to ADerniere as one domain.
inline TypeDomaine DomaineSemaines(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

}  // namespace calvane

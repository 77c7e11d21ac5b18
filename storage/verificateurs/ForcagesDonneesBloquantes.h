#pragma once

// The forcing set of a deletion that accepts to lose every kind of blocking
// data, taken from the enumeration so that a new kind is not forgotten.

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "schooldata/professeurs/ServiceMrv_Professeur.h"

namespace calvane {

inline TypesForcageDonneesBloquantesSR TousForcagesDonneesBloquantes() {
  TypesForcageDonneesBloquantesSR forcages;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<TypeForcageDonneeBloquanteSR>>(
      [&](auto ADescription) { forcages.Inclure(ADescription.value); });
  return forcages;
}

}  // namespace calvane

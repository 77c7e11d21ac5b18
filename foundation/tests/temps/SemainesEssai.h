#pragma once

#include <cstdint>
#include <initializer_list>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

// A week set holding the given weeks, for tests that state sets by their weeks.
inline TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine domaine;
  for (int32_t semaine : ASemaines) domaine.AjouterSemaine(semaine);
  return domaine;
}

}  // namespace calvane

#pragma once

#include <cassert>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// The object as a T, null when it is not one. Told by the class descriptor, which every class of
// the object model inherits or names under its own: with shared libraries a dynamic_cast compares
// the type names of every level it walks, and a base's stored tables and indexes are cast by the
// thousand while a base is made. The checked builds compare the two answers.
template <class T, class O>
T* CommeClasse(O& AObjet) {
  T* converti = AObjet.Classe().HeriteDe(T::ClasseStatique()) ? static_cast<T*>(&AObjet) : nullptr;
  assert(converti == dynamic_cast<T*>(&AObjet));
  return converti;
}

template <class T, class O>
T* CommeClasse(O* AObjet) {
  return AObjet ? CommeClasse<T>(*AObjet) : nullptr;
}

}  // namespace calvane

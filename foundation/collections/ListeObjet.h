#pragma once

#include "foundation/collections/ListeTypee.h"

namespace calvane {

// List of object references. It never owns nor frees what it lists; equal means
// the same object; the natural order is by address.
using TypeListeObjet = TypeListe<void*>;
extern template class TypeListe<void*>;

}  // namespace calvane

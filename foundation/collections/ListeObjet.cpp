/*
 * Holds the single instantiation of the pointer list that its users link.
 */
#include "foundation/collections/ListeObjet.h"

#include "foundation/collections/ListeTypeeImpl.h"

namespace calvane {

template class TypeListe<void*>;

}  // namespace calvane

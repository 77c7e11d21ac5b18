#include "foundation/ListeObjet.h"

#include "foundation/ListeTypeeImpl.h"

namespace calvane {

template class TypeListe<void*>;

}  // namespace calvane

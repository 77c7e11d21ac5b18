#include "foundation/ListeCardinal.h"

#include "foundation/ListeTypeeImpl.h"

namespace calvane {

template class TypeListe<uint32_t>;

}  // namespace calvane

#include "foundation/ListeInteger.h"

#include "foundation/ListeTypeeImpl.h"

namespace calvane {

template class TypeListe<int32_t>;

}  // namespace calvane

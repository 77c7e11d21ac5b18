/*
 * Compiles the signed list's members here, answering the header's extern declaration.
 */
#include "foundation/collections/ListeInteger.h"

#include "foundation/collections/ListeTypeeImpl.h"

namespace calvane {

template class TypeListe<int32_t>;

}  // namespace calvane

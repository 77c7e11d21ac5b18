/*
 * Instantiates all members of the unsigned list once, for other units to link.
 */
#include "foundation/collections/ListeCardinal.h"

#include "foundation/collections/ListeTypeeImpl.h"

namespace calvane {

template class TypeListe<uint32_t>;

}  // namespace calvane

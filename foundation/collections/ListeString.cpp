/*
 * Generates the text list's code once, so including units need not.
 */
#include "foundation/collections/ListeString.h"

#include "foundation/collections/ListeTypeeImpl.h"

namespace calvane {

template class TypeListe<std::string>;

}  // namespace calvane

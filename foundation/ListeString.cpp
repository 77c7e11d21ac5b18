#include "foundation/ListeString.h"

#include "foundation/ListeTypeeImpl.h"

namespace calvane {

template class TypeListe<std::string>;

}  // namespace calvane

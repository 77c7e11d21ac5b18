#pragma once

#include <string>

#include "foundation/collections/ListeTypee.h"

namespace calvane {

// List of UTF-8 texts. Equality is exact; the natural order compares the UTF-16
// code units (ordinal, case-sensitive).
using TypeListeString = TypeListe<std::string>;
extern template class TypeListe<std::string>;

}  // namespace calvane

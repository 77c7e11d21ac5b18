#pragma once

// The binder a document is added to while it is edited: a homework-book
// entry or a progression. The number beside it is a row of that binder's table.

#include <boost/describe.hpp>
#include <cstdint>

namespace calvane {

enum TypeGenreClasseurEdition : uint8_t { GCE_CahierDeTexte, GCE_Progression };
BOOST_DESCRIBE_ENUM(TypeGenreClasseurEdition, GCE_CahierDeTexte, GCE_Progression)

}  // namespace calvane

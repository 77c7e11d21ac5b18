#pragma once

// The short texts of the school booklet's teaching kinds, as lists and labels show them.

#include <string_view>

#include "schooldata/valeurs/GenreEnseignement.h"

namespace calvane {

// "Communs", "Spécif. com.", ... ; the "other teachings" kind has no short form and gives its
// full heading. Empty for a value outside the kinds.
std::string_view AbreviationDeTypeEnseignement(TypeGenreEnseignement AGenre);

}  // namespace calvane

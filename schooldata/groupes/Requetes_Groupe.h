#pragma once

// What groups are made of. The grading genre that a set of genres comes to.

#include <cstdint>

#include "schooldata/valeurs/TypeGenreNotation.h"

namespace calvane {

// A set of grading genres: bit n for the genre of ordinal n.
using TypeEnsembleGenresNotation = uint8_t;

class TRequetesGroupe {
 public:
  // None for the empty set, the genre of a one-genre set, Multiple otherwise.
  static TypeGenreNotation GenreNotationResultant(TypeEnsembleGenresNotation AGenres);
};

}  // namespace calvane

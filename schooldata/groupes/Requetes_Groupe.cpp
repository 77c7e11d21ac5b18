#include "schooldata/groupes/Requetes_Groupe.h"

#include <bit>

namespace calvane {

TypeGenreNotation TRequetesGroupe::GenreNotationResultant(TypeEnsembleGenresNotation AGenres) {
  if (AGenres == 0) return Aucun;
  if (AGenres & (1u << Multiple)) return Multiple;
  if (std::popcount(AGenres) > 1) return Multiple;
  return static_cast<TypeGenreNotation>(std::countr_zero(AGenres));
}

}  // namespace calvane

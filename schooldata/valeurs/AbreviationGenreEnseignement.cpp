/*
 * Turns a teaching kind into its short text by using its ordinal as an index, so the array must
 * keep the order of TypeGenreEnseignement.
 */
#include "schooldata/valeurs/AbreviationGenreEnseignement.h"

#include <array>

namespace calvane {

std::string_view AbreviationDeTypeEnseignement(TypeGenreEnseignement AGenre) {
  static constexpr std::array<std::string_view, 9> kAbreviationsGenreEnseignement{
      "Communs", "Spécif. com.", "Spécif. opt.", "Spécialité",          "facultatifs",
      "LV Obl.", "LV spécif.",   "LV facult.",   "AUTRES ENSEIGNEMENTS"};
  const auto indice = static_cast<size_t>(AGenre);
  // The ordinals run from 0 to 8; a 9 already gives the empty view.
  return indice < kAbreviationsGenreEnseignement.size() ? kAbreviationsGenreEnseignement[indice]
                                                        : std::string_view{};
}

}  // namespace calvane

/*
 * Finds a teaching kind from its booklet label by a linear search through pairs, so the entries
 * need not follow the order of the enumeration.
 */
#include "schooldata/valeurs/GenreEnseignement.h"

#include <utility>

namespace calvane {

bool GenreEnseignementDeLibelle(std::string_view ATexte, TypeGenreEnseignement& AGenre) {
  static constexpr std::pair<TypeGenreEnseignement, std::string_view> kLibellesGenreEnseignement[] =
      {{EnsCommun, "Commun"},
       {EnsSpecifique, "Spécifique commun"},
       {EnsSpecifiqueOptionnel, "Spécifique optionnel"},
       {EnsSpecialite, "Spécialité"},
       {EnsFacultatif, "Facultatif"},
       {EnsLV, "LV"},
       {EnsLvSpecifique, "LV spécifique"},
       {EnsLVFacultative, "LV facultative"},
       {EnsAutres, "Autres enseignements"}};
  for (const auto& [genre, libelle] : kLibellesGenreEnseignement) {
    // The bytes must match, accents included: "Specialite" is not found, and the text must use the
    // same encoding as these literals.
    if (ATexte == libelle) {
      AGenre = genre;
      return true;
    }
  }
  return false;
}

}  // namespace calvane

#pragma once

// How the timetable queries ask for a resource and the resources linked to it
// (its groups, its class, its parts or components, its room group), in the
// order the resource queries list them. The school base binds it to the
// resource queries; tests bind a fixed list.

#include <cstdint>
#include <functional>

#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

struct TypeDemandeRessourcesLiees {
  TypeDateEffet DateEffet;
  TypeGenreRessource Genre = Professeur;
  uint32_t Numero = 0;
  bool AvecComposantes = false;
  bool AvecParents = false;
  bool AvecGroupes = false;
  bool GroupeDeSallesEntier = false;
};

// The list holds the resource itself.
using TFonctionRessourcesLiees =
    std::function<TGenreRessourceEtNumeroDynArray(const TypeDemandeRessourcesLiees&)>;

}  // namespace calvane

/*
 * Holds the relations of one course, sorted by a key of resource kind and number, so that those of
 * one resource are found by binary search. Remplir builds two parallel lists, the keys and the
 * relation numbers, and Relations searches the first to cut a run out of the second.
 */
#include "timetable/masque/MrvRelationsCoursParRessource.h"

#include <algorithm>
#include <numeric>

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"

namespace calvane {

void TRelationsCoursParRessource::Remplir(TXiRelationCoursRessource& ARelations, uint32_t ACours) {
  Vider();
  const std::vector<uint32_t> relations = ARelations.NumerosDeCours(ACours);
  std::vector<uint64_t> cles;
  cles.reserve(relations.size());
  for (uint32_t relation : relations) {
    const TypeRelationCoursRessource& lien = ARelations.Donnees(relation);
    cles.push_back(Cle(lien.GenreRessource, lien.NumeroRessource));
  }
  // A stable order keeps each resource's relations as the index gives them.
  std::vector<uint32_t> ordre(relations.size());
  std::iota(ordre.begin(), ordre.end(), 0u);
  std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t AGauche, uint32_t ADroite) {
    return cles[AGauche] < cles[ADroite];
  });
  FCles.reserve(ordre.size());
  FRelations.reserve(ordre.size());
  // Both lists are filled in the same order, so index i of one always answers to index i of the
  // other.
  for (uint32_t indice : ordre) {
    FCles.push_back(cles[indice]);
    FRelations.push_back(relations[indice]);
  }
  FCours = ACours;
}

void TRelationsCoursParRessource::Vider() {
  FCours = 0;
  FCles.clear();
  FRelations.clear();
}

// With keys a, a, b, asking for a gives the first two relations; an absent key gives an empty
// span. The span points into FRelations, so it must not be used after the next Remplir or Vider.
std::span<const uint32_t> TRelationsCoursParRessource::Relations(TypeGenreRessource AGenre,
                                                                 uint32_t ANumero) const {
  const auto [debut, fin] = std::equal_range(FCles.begin(), FCles.end(), Cle(AGenre, ANumero));
  return {FRelations.data() + (debut - FCles.begin()), static_cast<size_t>(fin - debut)};
}

}  // namespace calvane

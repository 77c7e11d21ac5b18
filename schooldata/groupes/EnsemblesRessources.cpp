/*
 * Applies set operations kind by kind to arrays indexed by resource kind, and walks all the sets
 * as a single sequence of pairs.
 */
#include "schooldata/groupes/EnsemblesRessources.h"

namespace calvane {

void ViderEnsemblesRessources(TypeEnsemblesRessources& AEnsembles) {
  for (auto& ensemble : AEnsembles) ensemble.Clear();
}

void ViderListesRessources(TypeListesRessources& AListes) {
  for (auto& liste : AListes) liste.clear();
}

int32_t NombreRessources(const TypeEnsemblesRessources& AEnsembles,
                         std::initializer_list<TypeGenreRessource> AGenres) {
  int32_t nombre = 0;
  // A kind given twice in AGenres is counted twice.
  for (TypeGenreRessource genre : AGenres) nombre += AEnsembles[genre].Count();
  return nombre;
}

void UnionEnsemblesRessources(TypeEnsemblesRessources& AEnsembles,
                              const TypeEnsemblesRessources& AAutres) {
  for (size_t genre = 0; genre < kNombreGenresRessource; ++genre)
    AEnsembles[genre].Add(AAutres[genre]);
}

void DifferenceEnsemblesRessources(TypeEnsemblesRessources& AEnsembles,
                                   const TypeEnsemblesRessources& AAutres) {
  for (size_t genre = 0; genre < kNombreGenresRessource; ++genre) {
    // Gathers what remains in a new set, so the set being walked does not change under the loop:
    // {1, 2, 3} less {2} leaves {1, 3}.
    TypeEnsembleCardinal reste;
    for (uint32_t numero : AEnsembles[genre].Items())
      if (!AAutres[genre].Contains(numero)) reste.Add(numero);
    AEnsembles[genre] = reste;
  }
}

void AjouterRessources(TypeEnsemblesRessources& AEnsembles,
                       const std::vector<TypeGenreRessourceEtNumero>& ARessources) {
  for (const auto& ressource : ARessources) AEnsembles[ressource.Genre].Add(ressource.Numero);
}

// Must be called before the first Current, as FIdx starts at −1. The loop skips empty kinds: with
// two teachers and an empty next kind, the third call goes on to the first kind after it that has
// a number.
bool TypeEnumEnsembleRessources::MoveNext() {
  ++FIdx;
  while (FIdx >= FEns[FGenre].Count()) {
    if (FGenre == Salle) return false;
    FGenre = static_cast<TypeGenreRessource>(FGenre + 1);
    FIdx = 0;
  }
  return true;
}

}  // namespace calvane

#pragma once

// One sorted set of row numbers per kind of resource, and the walk of its
// (kind, number) pairs: kind first, then number.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

inline constexpr size_t kNombreGenresRessource = 5;

using TypeEnsemblesRessources = std::array<TypeEnsembleCardinal, kNombreGenresRessource>;
using TypeListesRessources = std::array<std::vector<uint32_t>, kNombreGenresRessource>;

void ViderEnsemblesRessources(TypeEnsemblesRessources& AEnsembles);
void ViderListesRessources(TypeListesRessources& AListes);
// The numbers held in the sets of the given kinds.
int32_t NombreRessources(const TypeEnsemblesRessources& AEnsembles,
                         std::initializer_list<TypeGenreRessource> AGenres);
void UnionEnsemblesRessources(TypeEnsemblesRessources& AEnsembles,
                              const TypeEnsemblesRessources& AAutres);
void DifferenceEnsemblesRessources(TypeEnsemblesRessources& AEnsembles,
                                   const TypeEnsemblesRessources& AAutres);
void AjouterRessources(TypeEnsemblesRessources& AEnsembles,
                       const std::vector<TypeGenreRessourceEtNumero>& ARessources);

class TypeEnumEnsembleRessources {
 public:
  explicit TypeEnumEnsembleRessources(const TypeEnsemblesRessources& AEnsembles)
      : FEns(AEnsembles) {}
  // Steps to the next pair; false past the rooms.
  bool MoveNext();
  TypeGenreRessourceEtNumero Current() const { return {FGenre, FEns[FGenre].GetVal(FIdx)}; }

 private:
  TypeEnsemblesRessources FEns;
  TypeGenreRessource FGenre = Professeur;
  int32_t FIdx = -1;
};

}  // namespace calvane

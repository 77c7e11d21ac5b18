#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

namespace {
int32_t Famille(int32_t AGenre) {
  switch (AGenre) {
    case Professeur:
      return 0;
    case Groupe:
    case Classe:
    case PartieDivision:
      return 1;
    case Salle:
      return 2;
    default:
      return -1;
  }
}
}  // namespace

bool GenresDeFamillesDifferentes(int32_t AGenreA, int32_t AGenreB) {
  const int32_t famille = Famille(AGenreA);
  return famille < 0 || famille != Famille(AGenreB);
}

TypeGenreRessource GenreRessourceDeCode(int32_t ACode) {
  return ACode >= 0 && ACode <= 4 ? static_cast<TypeGenreRessource>(ACode) : Professeur;
}

int32_t GenreCibleDeGenreRessource(TypeGenreRessource AGenre) {
  return AGenre == Classe ? 1 : AGenre == Salle ? 2 : 0;
}

}  // namespace calvane

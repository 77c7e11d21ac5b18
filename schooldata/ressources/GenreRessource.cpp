#include "schooldata/ressources/GenreRessource.h"

#include "schooldata/parametres/IndicesBlocs.h"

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

TypeRecNumerosRessourcesParGenre::operator TypeTableauNumerosRessourcesParGenre() const {
  return {NumerosProfesseur, NumerosGroupe, NumerosClasse, NumerosPartieDivision, NumerosSalle};
}

TypeRecNumerosRessourcesParGenre::operator TGenreRessourceEtNumeroDynArray() const {
  const TypeTableauNumerosRessourcesParGenre parGenre =
      static_cast<TypeTableauNumerosRessourcesParGenre>(*this);
  size_t total = 0;
  for (const auto& numeros : parGenre) total += numeros.size();
  if (Permutation.size() < total) throw ERangeError("Range check error");
  TGenreRessourceEtNumeroDynArray resultat;
  resultat.reserve(total);
  for (size_t i = 0; i < total; ++i) {
    const TypePositionPermutation& p = Permutation[i];
    const std::vector<uint32_t>& numeros = ElementVerifie(parGenre, p.Genre);
    resultat.push_back({p.Genre, ElementVerifie(numeros, p.Position)});
  }
  return resultat;
}

}  // namespace calvane

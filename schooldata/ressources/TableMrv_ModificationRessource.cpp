/*
 * Converts between the two numberings of resource kinds and declares the indexes of the resource
 * modification table. Both conversions ignore the top bit of the byte, so 0x83 is read as 0x03.
 */
#include "schooldata/ressources/TableMrv_ModificationRessource.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TypeGenreRessource TXiModificationRessource::GenreRessourceDeGenreEx(uint8_t AGenre) {
  switch (AGenre & 0x7F) {
    case GroupeEx:
      return TypeGenreRessource::Groupe;
    case ClasseEx:
      return TypeGenreRessource::Classe;
    case PartieEx:
      return TypeGenreRessource::PartieDivision;
    case SalleEx:
      return TypeGenreRessource::Salle;
    // Unknown values fall back to a teacher, whereas the reverse conversion reports InvalideEx.
    default:
      return TypeGenreRessource::Professeur;
  }
}

TypeGenreRessourceEx TXiModificationRessource::GenreExDeGenreRessource(uint8_t AGenre) {
  const uint8_t genre = AGenre & 0x7F;
  // The cast relies on both enumerations sharing their values up to Salle.
  return genre <= TypeGenreRessource::Salle ? static_cast<TypeGenreRessourceEx>(genre) : InvalideEx;
}

TXiModificationRessource::TXiModificationRessource() {
  FIndexRessource = CreerIndex(true, {"GenreRessourceEx", "NumeroRessource", "GenreModification"});
  FIndexNumero = CreerIndex(false, {"NumeroRessource", "GenreRessourceEx"});
}

}  // namespace calvane

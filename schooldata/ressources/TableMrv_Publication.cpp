/*
 * Holds the publication rows and answers three lookups through three indexes built in the
 * constructor. Each lookup fills a blank key row, then tells the index how many leading fields to
 * compare, so the field lists in the constructor and the counts in the lookups must change
 * together. The table works against the calendar table, which CreerDansBase takes from the base.
 */
#include "schooldata/ressources/TableMrv_Publication.h"

#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::unique_ptr<TXiPublication> TXiPublication::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiPublication>(TableDeBase<TXiCalendrier>(ABase));
}

TXiPublication::TXiPublication(TXiCalendrier& ACalendriers) : FCalendriers(ACalendriers) {
  // One row per kind of publication, resource and calendar; the calendar comes last so that a
  // search may leave it out.
  FIndexGenreRessourceCalendrier = CreerIndex(
      true, {"GenrePublication", "GenreRessourceEx", "NumeroRessource", "NumeroCalendrier"});
  FIndexRessource = CreerIndex(false, {"NumeroRessource", "GenreRessourceEx"});
  FIndexCalendrier = CreerIndex(false, {"NumeroCalendrier"});
}

void TXiPublication::DeclarerReferencements() {
  DeclarerReferencement("NumeroCalendrier", &FCalendriers, true);
  DeclarerReferencementParGenre<TypeGenreRessourceEx>(false, false, "GenreRessourceEx",
                                                      "NumeroRessource");
}

uint32_t TXiPublication::PublicationDeRessource(TypeGenreRessourceEx AGenre,
                                                uint32_t ANumeroRessource,
                                                TypeGenrePublication AGenrePublication) {
  TypePublication cle;
  cle.GenreRessourceEx = AGenre;
  cle.NumeroRessource = ANumeroRessource;
  cle.GenrePublication = AGenrePublication;
  // Three of the four index fields count, so the blank NumeroCalendrier plays no part in the
  // match.
  return FIndexGenreRessourceCalendrier->ChercherNumero(cle, 3);
}

std::vector<uint32_t> TXiPublication::PublicationsDeRessource(uint32_t ANumeroRessource,
                                                              TypeGenreRessourceEx AGenre) {
  TypePublication cle;
  cle.NumeroRessource = ANumeroRessource;
  cle.GenreRessourceEx = AGenre;
  return FIndexRessource->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiPublication::PublicationsDeCalendrier(uint32_t ANumeroCalendrier) {
  TypePublication cle;
  cle.NumeroCalendrier = ANumeroCalendrier;
  return FIndexCalendrier->NumerosPourCle(cle, 1);
}

}  // namespace calvane

#include "schooldata/ressources/TableMrv_Publication.h"

#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::unique_ptr<TXiPublication> TXiPublication::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiPublication>(TableDeBase<TXiCalendrier>(ABase));
}

TXiPublication::TXiPublication(TXiCalendrier& ACalendriers) : FCalendriers(ACalendriers) {
  FIndexRessource = CreerIndex(false, {"GenreRessourceEx", "NumeroRessource", "GenrePublication"});
}

void TXiPublication::DeclarerReferencements() {
  DeclarerReferencement("NumeroCalendrier", &FCalendriers, true);
}

uint32_t TXiPublication::PublicationDeRessource(TypeGenreRessourceEx AGenre,
                                                uint32_t ANumeroRessource,
                                                TypeGenrePublication AGenrePublication) {
  TypePublication cle;
  cle.GenreRessourceEx = AGenre;
  cle.NumeroRessource = ANumeroRessource;
  cle.GenrePublication = AGenrePublication;
  return FIndexRessource->ChercherNumero(cle, 3);
}

}  // namespace calvane

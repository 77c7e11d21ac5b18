#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiDisponibiliteRencontre::TXiDisponibiliteRencontre() {
  FIndexElement = CreerIndex(false, {"NumeroSessionRencontre", "GenreElement", "NumeroElement"});
}

uint32_t TXiDisponibiliteRencontre::DisponibiliteDElement(uint32_t ANumeroSession,
                                                          TypeGenreRencontre AGenre,
                                                          uint32_t ANumeroElement) {
  TypeDisponibiliteRencontre cle;
  cle.NumeroSessionRencontre = ANumeroSession;
  cle.GenreElement = AGenre;
  cle.NumeroElement = ANumeroElement;
  return FIndexElement->ChercherNumero(cle, 3);
}

void EnregistrerTableMrv_DisponibiliteRencontre(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiDisponibiliteRencontre>();
}

}  // namespace calvane

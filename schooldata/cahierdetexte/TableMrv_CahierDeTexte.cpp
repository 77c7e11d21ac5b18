#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t TXiCategorieCahierDeTexte::CategorieDOrigine(
    TypeOrigineCreationCategorieCahierDeTexte AOrigine) {
  TypeCategorieCahierDeTexte cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle);
}

uint32_t TXiCategorieCahierDeTexte::CategorieDeLibelle(const std::string& ALibelle) {
  TypeCategorieCahierDeTexte cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle);
}

void EnregistrerTableMrv_CahierDeTexte(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiCahierDeTexte>();
  ACatalogue.Enregistrer<TXiCategorieCahierDeTexte>();
}

}  // namespace calvane

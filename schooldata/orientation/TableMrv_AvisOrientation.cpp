#include "schooldata/orientation/TableMrv_AvisOrientation.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiAvisOrientation::TXiAvisOrientation() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
}

uint32_t TXiAvisOrientation::NumeroDeLibelle(const std::string& ALibelle) {
  TypeAvisOrientationConseil cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle, 1);
}

void EnregistrerTableMrv_AvisOrientation(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiAvisOrientation>();
}

}  // namespace calvane

#include "schooldata/orientation/TableMrv_AvisOrientation.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t TXiAvisOrientation::AvisDeLibelle(const std::string& ALibelle) const {
  for (uint32_t numero : ListeNumeros())
    if (Donnees(numero).Libelle == ALibelle) return numero;
  return 0;
}

void EnregistrerTableMrv_AvisOrientation(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiAvisOrientation>();
}

}  // namespace calvane

#include "schooldata/competences/TableMrv_Palier.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t TXiPalier::ChercherParCode(const std::string& ACode) const {
  for (uint32_t numero : ListeNumeros())
    if (Donnees(numero).Code == ACode) return numero;
  return 0;
}

void EnregistrerTableMrv_Palier(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiPalier>();
}

}  // namespace calvane

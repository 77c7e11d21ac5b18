#include "schooldata/stages/TableMrv_TypeDeStage.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t TXiTypeDeStage::TypeDeLibelle(std::string_view ALibelle) const {
  for (uint32_t numero : ListeNumeros())
    if (Donnees(numero).Libelle == ALibelle) return numero;
  return 0;
}

void EnregistrerTableMrv_TypeDeStage(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiTypeDeStage>();
}

}  // namespace calvane

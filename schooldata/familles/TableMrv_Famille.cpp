#include "schooldata/familles/TableMrv_Famille.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t TXiFamille::FamilleDeNom(const std::string& ANom) {
  TypeFamille cle;
  cle.Nom = ANom;
  return FIndexNom->ChercherNumero(cle);
}

void EnregistrerTableMrv_Famille(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiFamille>();
}

}  // namespace calvane

#include "schooldata/internet/TablesMrv_InternetAgenda.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrv_InternetAgenda(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiInternetEvenement>();
  ACatalogue.Enregistrer<TXiInternetRelationEvenementPublic>();
  ACatalogue.Enregistrer<TXiInternetRelationEvenementDocJointEtablissement>();
  ACatalogue.Enregistrer<TXiInternetAliment>();
  ACatalogue.Enregistrer<TXiInternetRepas>();
  ACatalogue.Enregistrer<TXiInternetRelationRepasAliment>();
}

}  // namespace calvane

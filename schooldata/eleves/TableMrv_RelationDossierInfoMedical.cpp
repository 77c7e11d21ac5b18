#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationDossierInfoMedical(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationDossierInfoMedical>();
}

}  // namespace calvane

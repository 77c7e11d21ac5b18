#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationDossierProgressionElement(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationDossierProgressionElement>();
}

}  // namespace calvane

#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationDossierProgression(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationDossierProgression>();
}

}  // namespace calvane

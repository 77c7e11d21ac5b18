#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationPalierPilierDeCompetence(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationPalierPilierDeCompetence>();
}

}  // namespace calvane

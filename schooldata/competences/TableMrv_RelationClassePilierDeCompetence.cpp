#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationClassePilierDeCompetence(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationClassePilierDeCompetence>();
}

}  // namespace calvane

#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationNiveauMetaMatiere(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationNiveauMetaMatiere>();
}

}  // namespace calvane

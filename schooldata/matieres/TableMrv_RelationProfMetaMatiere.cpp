#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationProfMetaMatiere(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationProfMetaMatiere>();
}

}  // namespace calvane

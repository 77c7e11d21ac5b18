#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationExamenScolaireMetaMatiere(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationExamenScolaireMetaMatiere>();
}

}  // namespace calvane

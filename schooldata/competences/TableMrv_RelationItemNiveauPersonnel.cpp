#include "schooldata/competences/TableMrv_RelationItemNiveauPersonnel.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationItemNiveauPersonnel(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationItemNiveauPersonnel>();
}

}  // namespace calvane

#include "schooldata/competences/TableMrv_RelationSousItemNiveauPersonnel.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationSousItemNiveauPersonnel(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationSousItemNiveauPersonnel>();
}

}  // namespace calvane

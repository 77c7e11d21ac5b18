#include "schooldata/competences/TableMrv_RelationSousItemNiveau.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationSousItemNiveau(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationSousItemNiveau>();
}

}  // namespace calvane

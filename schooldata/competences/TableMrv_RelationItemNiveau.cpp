#include "schooldata/competences/TableMrv_RelationItemNiveau.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationItemNiveau(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationItemNiveau>();
}

}  // namespace calvane

#include "schooldata/professeurs/TableMrv_RelationIManuelRessource.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationIManuelRessource(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationIManuelRessource>();
}

}  // namespace calvane

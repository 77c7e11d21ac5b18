#include "schooldata/rencontres/TableMrv_RelationSessionRencontreProfSalle.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationSessionRencontreProfSalle(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationSessionRencontreProfSalle>();
}

}  // namespace calvane

#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationPeriodeNotationEleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationPeriodeNotationEleve>();
}

}  // namespace calvane

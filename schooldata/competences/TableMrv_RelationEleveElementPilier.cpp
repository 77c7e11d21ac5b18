#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationEleveElementPilier(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationEleveElementPilier>();
}

}  // namespace calvane

#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationEleveJeuCoefficient(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationEleveJeuCoefficient>();
}

}  // namespace calvane

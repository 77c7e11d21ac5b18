#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationMetaMatiereEleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationMetaMatiereEleve>();
}

}  // namespace calvane

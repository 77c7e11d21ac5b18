#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationEleveCompetence(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationEleveCompetence>();
}

}  // namespace calvane

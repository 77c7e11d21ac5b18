#include "schooldata/competences/TableMrv_RelationSousItemNiveauProfesseur.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationSousItemNiveauProfesseur(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationSousItemNiveauProfesseur>();
}

}  // namespace calvane

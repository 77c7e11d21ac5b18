#include "schooldata/competences/TableMrv_RelationItemNiveauProfesseur.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationItemNiveauProfesseur(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationItemNiveauProfesseur>();
}

}  // namespace calvane

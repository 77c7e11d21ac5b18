#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationIManuelProprietaire(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationIManuelProprietaire>();
}

}  // namespace calvane

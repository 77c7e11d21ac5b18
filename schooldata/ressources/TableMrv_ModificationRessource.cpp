#include "schooldata/ressources/TableMrv_ModificationRessource.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_ModificationRessource(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiModificationRessource>();
}

}  // namespace calvane

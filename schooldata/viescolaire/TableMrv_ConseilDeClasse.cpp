#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_ConseilDeClasse(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiConseilDeClasse>();
}

}  // namespace calvane

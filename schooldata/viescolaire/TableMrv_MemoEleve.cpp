#include "schooldata/viescolaire/TableMrv_MemoEleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_MemoEleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiMemoEleve>();
}

}  // namespace calvane

#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_ItemLivretScolaire(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiItemLivretScolaire>();
}

}  // namespace calvane

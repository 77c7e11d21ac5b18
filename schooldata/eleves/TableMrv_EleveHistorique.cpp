#include "schooldata/eleves/TableMrv_EleveHistorique.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_EleveHistorique(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiEleveHistorique>();
}

}  // namespace calvane

#include "schooldata/journal/TableMrv_InformationBase.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_InformationBase(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiInformationBase>();
}

}  // namespace calvane

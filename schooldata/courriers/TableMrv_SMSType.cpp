#include "schooldata/courriers/TableMrv_SMSType.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_SMSType(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSMSType>();
}

}  // namespace calvane

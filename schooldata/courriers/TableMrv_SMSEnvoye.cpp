#include "schooldata/courriers/TableMrv_SMSEnvoye.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_SMSEnvoye(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSMSEnvoye>();
}

}  // namespace calvane

#include "schooldata/courriers/TableMrv_MailType.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_MailType(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiMailType>();
}

}  // namespace calvane

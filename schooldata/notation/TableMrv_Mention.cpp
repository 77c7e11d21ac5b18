#include "schooldata/notation/TableMrv_Mention.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Mention(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiMention>();
}

}  // namespace calvane

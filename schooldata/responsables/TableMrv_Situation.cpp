/*
 * Registers the table of family situations in the catalogue passed by the caller.
 */
#include "schooldata/responsables/TableMrv_Situation.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Situation(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSituation>();
}

}  // namespace calvane

#include "schooldata/calendrier/TableMrv_PreselectionSemaine.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_PreselectionSemaine(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiPreselectionSemaine>();
}

}  // namespace calvane

#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_TravailAFaire(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiTravailAFaire>();
}

}  // namespace calvane

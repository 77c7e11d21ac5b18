#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_InfosBrevetEleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiInfosBrevetEleve>();
}

}  // namespace calvane

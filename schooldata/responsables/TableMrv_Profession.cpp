#include "schooldata/responsables/TableMrv_Profession.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Profession(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiProfession>();
}

}  // namespace calvane

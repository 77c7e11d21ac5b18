#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_ConvocationConseil(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiConvocationConseil>();
}

}  // namespace calvane

/*
 * Instantiates the registration of the forecast's tables, so its code is generated here.
 */
#include "schooldata/previsionnel/TablesMrvPrevisionnel.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvPrevisionnel>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

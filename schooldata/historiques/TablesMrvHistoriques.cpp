/*
 * Explicitly instantiates, in this one translation unit, the registration of past-year tables.
 */
#include "schooldata/historiques/TablesMrvHistoriques.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvHistoriques>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

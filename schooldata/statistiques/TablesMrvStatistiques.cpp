/*
 * Instantiates, in a unit of its own, the template that walks the statistics tables into the
 * catalogue.
 */
#include "schooldata/statistiques/TablesMrvStatistiques.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvStatistiques>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

/*
 * Instantiates the catalogue registration for the internship tables in this unit.
 */
#include "schooldata/stages/TablesMrvStages.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvStages>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

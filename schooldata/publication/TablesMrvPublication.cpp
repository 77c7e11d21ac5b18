/*
 * Instantiates EnregistrerTablesDomaine for the publication tables, so that the linker finds it.
 */
#include "schooldata/publication/TablesMrvPublication.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvPublication>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

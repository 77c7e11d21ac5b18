/*
 * Instantiates the registration template for the tables listed in TTablesMrvGep.
 */
#include "schooldata/gep/TablesMrvGep.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvGep>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

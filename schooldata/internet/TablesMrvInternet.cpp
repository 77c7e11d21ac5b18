/*
 * Explicitly instantiates, for the web spaces, the domain's table registration.
 */
#include "schooldata/internet/TablesMrvInternet.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvInternet>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

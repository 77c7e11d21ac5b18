/*
 * Instantiates EnregistrerTablesDomaine for the rights profile tables, so that the linker finds
 * it.
 */
#include "schooldata/profils/TablesMrvProfils.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvProfils>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

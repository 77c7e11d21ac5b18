/*
 * Instantiates the registration of this domain's tables, for other sources to link against.
 */
#include "schooldata/equipes/TablesMrvEquipes.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvEquipes>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

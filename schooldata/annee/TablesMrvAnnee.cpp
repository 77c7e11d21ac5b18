/*
 * Instantiates the domain's table registration here, from the list in TTablesMrvAnnee.
 */
#include "schooldata/annee/TablesMrvAnnee.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvAnnee>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

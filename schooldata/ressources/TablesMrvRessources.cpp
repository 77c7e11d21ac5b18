/*
 * Instantiates the catalogue registration for the resource tables, so its code is emitted here.
 */
#include "schooldata/ressources/TablesMrvRessources.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvRessources>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

/*
 * Instantiates the domain registration template for the guidance tables in this one place.
 */
#include "schooldata/orientation/TablesMrvOrientation.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvOrientation>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

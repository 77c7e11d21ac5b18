/*
 * Instantiates the registration template for the modality tables listed in TTablesMrvModalites.
 */
#include "schooldata/modalites/TablesMrvModalites.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvModalites>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

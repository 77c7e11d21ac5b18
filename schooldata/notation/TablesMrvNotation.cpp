/*
 * Explicitly instantiates the registration template for the table list in TTablesMrvNotation.
 */
#include "schooldata/notation/TablesMrvNotation.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvNotation>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

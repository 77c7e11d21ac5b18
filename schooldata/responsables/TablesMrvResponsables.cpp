/*
 * Instantiates the registration template for the guardians' domain, so callers can link to it.
 */
#include "schooldata/responsables/TablesMrvResponsables.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvResponsables>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

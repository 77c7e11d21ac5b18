/*
 * Explicitly instantiates the registration of the pupils' tables in the catalogue.
 */
#include "schooldata/eleves/TablesMrvEleves.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvEleves>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

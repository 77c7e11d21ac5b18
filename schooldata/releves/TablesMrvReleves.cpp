/*
 * Instantiates the table registration template for the transcript tables, in this unit.
 */
#include "schooldata/releves/TablesMrvReleves.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvReleves>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

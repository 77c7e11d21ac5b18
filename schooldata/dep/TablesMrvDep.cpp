/*
 * Instantiates the registration template for the DEP tables listed by TTablesMrvDep.
 */
#include "schooldata/dep/TablesMrvDep.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvDep>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

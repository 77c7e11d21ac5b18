/*
 * Instantiates the table registration for the rights tables listed by TTablesMrvDroits.
 */
#include "schooldata/droits/TablesMrvDroits.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvDroits>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

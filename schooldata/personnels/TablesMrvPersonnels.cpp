/*
 * Compiles the registration of the staff tables into the catalogue for TTablesMrvPersonnels.
 */
#include "schooldata/personnels/TablesMrvPersonnels.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvPersonnels>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

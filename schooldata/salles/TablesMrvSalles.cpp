/*
 * Instantiates the table registration template for the sites and rooms domain.
 */
#include "schooldata/salles/TablesMrvSalles.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvSalles>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

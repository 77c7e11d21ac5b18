/*
 * Instantiates the table registration template for the calculator's own table list.
 */
#include "schooldata/calculateur/TablesMrvCalculateur.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvCalculateur>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

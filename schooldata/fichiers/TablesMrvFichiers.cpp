/*
 * Instantiates the table registration template for the list in TTablesMrvFichiers.
 */
#include "schooldata/fichiers/TablesMrvFichiers.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvFichiers>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

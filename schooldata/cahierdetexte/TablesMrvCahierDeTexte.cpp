/*
 * Instantiates the catalogue's registration function for the homework tables, using the list in
 * its header.
 */
#include "schooldata/cahierdetexte/TablesMrvCahierDeTexte.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvCahierDeTexte>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

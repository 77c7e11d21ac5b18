/*
 * Instantiates EnregistrerTablesDomaine explicitly for the list of subject tables.
 */
#include "schooldata/matieres/TablesMrvMatieres.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvMatieres>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

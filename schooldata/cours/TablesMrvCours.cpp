/*
 * Instantiates the registration template for the course tables listed by TTablesMrvCours.
 */
#include "schooldata/cours/TablesMrvCours.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvCours>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

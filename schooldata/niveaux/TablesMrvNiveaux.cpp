/*
 * Instantiates the domain registration template for the level tables listed in TTablesMrvNiveaux.
 */
#include "schooldata/niveaux/TablesMrvNiveaux.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvNiveaux>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

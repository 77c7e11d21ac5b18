/*
 * Explicitly instantiates the registration that takes this domain's tables into the catalogue.
 */
#include "schooldata/professeurs/TablesMrvProfesseurs.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvProfesseurs>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

/*
 * Instantiates the registration of the school-life tables explicitly, so its code is generated
 * here.
 */
#include "schooldata/viescolaire/TablesMrvVieScolaire.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvVieScolaire>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

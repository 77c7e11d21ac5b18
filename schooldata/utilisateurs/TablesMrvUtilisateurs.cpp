/*
 * Instantiates the registration template explicitly, so its code for these tables is emitted here.
 */
#include "schooldata/utilisateurs/TablesMrvUtilisateurs.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvUtilisateurs>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

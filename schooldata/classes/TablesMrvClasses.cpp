/*
 * Instantiates the table registration for the class domain, giving the template its code here.
 */
#include "schooldata/classes/TablesMrvClasses.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvClasses>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

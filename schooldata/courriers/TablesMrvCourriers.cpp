/*
 * Instantiates the registration template explicitly for the tables that TTablesMrvCourriers
 * visits.
 */
#include "schooldata/courriers/TablesMrvCourriers.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvCourriers>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

/*
 * Compiles the template that enters the absence tables in the catalogue.
 */
#include "schooldata/absences/TablesMrvAbsences.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvAbsences>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

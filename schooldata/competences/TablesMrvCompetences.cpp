#include "schooldata/competences/TablesMrvCompetences.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvCompetences>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

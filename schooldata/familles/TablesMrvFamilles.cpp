#include "schooldata/familles/TablesMrvFamilles.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvFamilles>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

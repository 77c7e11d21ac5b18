#include "schooldata/rencontres/TablesMrvRencontres.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvRencontres>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

#include "schooldata/etablissements/TablesMrvEtablissements.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvEtablissements>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

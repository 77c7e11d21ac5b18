#include "schooldata/journal/TablesMrvJournal.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvJournal>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

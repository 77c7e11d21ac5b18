/*
 * Explicitly instantiates the template that registers the group tables in a catalogue.
 */
#include "schooldata/groupes/TablesMrvGroupes.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvGroupes>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

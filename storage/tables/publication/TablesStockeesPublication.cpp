/*
 * Instantiates the domain's list-filling template for the publication tables, whose headers are
 * included just above.
 */
#include "schooldata/publication/TablesMrvPublication.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/publication/RuzTableMrv_PublicationSurInternet.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvPublication>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane

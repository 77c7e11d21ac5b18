/*
 * Instantiates, for the domain of the earlier years, the template that lists its stored-table
 * instantiators.
 */
#include "schooldata/annee/TablesMrvAnnee.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/annee/RuzTableMrv_AnneePrecedente.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvAnnee>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane

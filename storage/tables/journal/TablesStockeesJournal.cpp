/*
 * Generates the code that fills a list with range instantiators for the TTablesMrvJournal domain.
 */
#include "schooldata/journal/TablesMrvJournal.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/journal/RuzTableMrv_InformationBase.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvJournal>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane

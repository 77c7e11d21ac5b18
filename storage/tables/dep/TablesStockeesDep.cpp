/*
 * Explicitly instantiates AjouterInstanciateursDomaine for the closed half-days' domain,
 * TTablesMrvDep.
 */
#include "schooldata/dep/TablesMrvDep.h"
#include "storage/tables/InstanciateursDomaine.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvDep>(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane

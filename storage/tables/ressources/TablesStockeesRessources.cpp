/*
 * Explicitly instantiates the domain template for the resources' tables, with their stored forms
 * included above, and emits its code in this translation unit.
 */
#include "schooldata/ressources/TablesMrvRessources.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/ressources/RuzTableMrv_ModificationRessource.h"
#include "storage/tables/ressources/RuzTableMrv_PrefsOptim.h"
#include "storage/tables/ressources/RuzTableMrv_Publication.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvRessources>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane

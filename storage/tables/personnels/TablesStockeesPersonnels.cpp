/*
 * Explicitly instantiates, for the staff domain's tables, the template that appends instantiators
 * to a list, so that its code is emitted here.
 */
#include "schooldata/personnels/TablesMrvPersonnels.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/personnels/RuzTableMrv_FonctionPersonnel.h"
#include "storage/tables/personnels/RuzTableMrv_Personnel.h"
#include "storage/tables/personnels/RuzTableMrv_RelationPersonnelRessource.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvPersonnels>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane

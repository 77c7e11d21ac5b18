/*
 * Explicitly instantiates the domain template for the rights-profile tables, with both
 * stored-table headers already included at that point.
 */
#include "schooldata/profils/TablesMrvProfils.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/profils/RuzTableMrv_AutorisationPersonnel.h"
#include "storage/tables/profils/RuzTableMrv_AutorisationProfesseur.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvProfils>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane

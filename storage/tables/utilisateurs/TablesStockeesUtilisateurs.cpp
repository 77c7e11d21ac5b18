/*
 * Explicitly instantiates the template that appends the users domain's table instantiators to a
 * list, generating its code here.
 */
#include "foundation/utilisateurs/BaseXiUTI.h"
#include "schooldata/utilisateurs/TablesMrvUtilisateurs.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/utilisateurs/RuzTableMrv_CopieUtilisateur.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvUtilisateurs>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane

/*
 * Instantiates, for the families' domain, the template that appends the instantiators of its
 * stored tables to a list.
 */
#include "schooldata/familles/TablesMrvFamilles.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/familles/RuzTableMrv_Famille.h"
#include "storage/tables/familles/RuzTableMrv_FamilleGenerique.h"
#include "storage/tables/familles/RuzTableMrv_RelationFamille.h"
#include "storage/tables/familles/RuzTableMrv_SousFamille.h"

namespace calvane {

// The stored forms must be visible at this point, hence the includes above.
template void AjouterInstanciateursDomaine<TTablesMrvFamilles>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane

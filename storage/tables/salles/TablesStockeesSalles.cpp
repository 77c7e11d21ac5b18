/*
 * Instantiates the domain's instantiator list for the site and room tables, with the headers that
 * declare their stored forms included before the instantiation.
 */
#include "schooldata/salles/TablesMrvSalles.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/salles/RuzTableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "storage/tables/salles/RuzTableMrv_RelationSalles.h"
#include "storage/tables/salles/RuzTableMrv_Salle.h"
#include "storage/tables/salles/RuzTableMrv_Site.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvSalles>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane

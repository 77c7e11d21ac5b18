/*
 * Instantiates, for the groups' table list, the template that appends stored-table instantiators
 * to the caller's vector, with the three stored group forms included beforehand.
 */
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/groupes/TablesMrvGroupes.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/groupes/RuzTableMrv_Groupe.h"
#include "storage/tables/groupes/RuzTableMrv_GroupeGEP.h"
#include "storage/tables/groupes/RuzTableMrv_RelationGroupeComposante.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvGroupes>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane

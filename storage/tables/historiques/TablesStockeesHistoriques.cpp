/*
 * Instantiates, for the past years' table list, the template that appends stored-table
 * instantiators to the caller's vector. The archive forms of classes, staff and teachers come from
 * their own folders and are included here for it.
 */
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/historiques/TablesMrvHistoriques.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/classes/RuzTableMrv_ClasseHistorique.h"
#include "storage/tables/historiques/RuzTableMrv_Historique.h"
#include "storage/tables/personnels/RuzTableMrv_PersonnelHistorique.h"
#include "storage/tables/professeurs/RuzTableMrv_ProfesseurHistorique.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvHistoriques>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane

/*
 * Explicitly instantiates the template that appends the statistics domain's table instantiators to
 * a list, so that its code is generated in this translation unit.
 */
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/statistiques/TablesMrvStatistiques.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/statistiques/RuzTableMrv_StatsPageInternet.h"
#include "storage/tables/statistiques/RuzTableMrv_StatsUtilisateurInternet.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvStatistiques>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane

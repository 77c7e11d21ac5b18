#include "storage/tables/statistiques/TablesStockeesStatistiques.h"

#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/statistiques/TablesMrvStatistiques.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/statistiques/RuzTableMrv_StatsPageInternet.h"
#include "storage/tables/statistiques/RuzTableMrv_StatsUtilisateurInternet.h"

namespace calvane {

void AjouterInstanciateursStatistiques(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvStatistiques(instanciateurs);
}

}  // namespace calvane

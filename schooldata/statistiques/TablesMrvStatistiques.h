#pragma once

// The stored tables of the statistics, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvStatistiques) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/statistiques/TableMrv_StatsPageInternet.h"
#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvStatistiques(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiStatsUtilisateurInternet>(
      3670, "STATSUTILISATEURINTERNET", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiStatsPageInternet>(
      1490, "STATSPAGEINTERNET", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
}

void EnregistrerTablesMrvStatistiques(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

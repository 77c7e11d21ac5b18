#pragma once

// The stored tables of the past years, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvHistoriques) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvHistoriques(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiEleveHistorique>(
      "ELEVEHISTORIQUE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiHistorique>("HISTORIQUE",
                                          {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
}

void EnregistrerTablesMrvHistoriques(TCatalogueTablesMrv& ACatalogue);
// The past classes, teachers and staff, whose stored forms their own folders
// list among the stored base's instantiators.
void EnregistrerTablesMrvHistoriquesDAutresDossiers(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

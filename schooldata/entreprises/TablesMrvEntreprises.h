#pragma once

// The stored tables of the firms, one row each: the table's class, its stored
// name, the first base version that holds it and its rank (TRangTable). The
// catalogue and the stored base's instantiators read it, through the list of
// domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/entreprises/TableMrv_RelationEntrepriseMetier.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvEntreprises {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiFonctionEntreprise>(
        410, "FONCTIONENTREPRISE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationEntrepriseMetier>(2060, "RELATIONENTREPRISEMETIER",
                                                          TypeVersion{20, 0, 0, 0});
    AVisiteur.template Table<TXiEntreprise>(
        2030, "ENTREPRISE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiMaitreDeStage>(
        2040, "MAITREDESTAGE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  }
};

}  // namespace calvane

#pragma once

// The stored tables of the groups, one row each: the table's class, its stored
// name, the first base version that holds it and its rank (TRangTable). The
// catalogue and the stored base's instantiators read it, through the list of
// domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvGroupes {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiRelationGroupeComposante>(
        2620, "RELATIONGROUPECOMPOSANTE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiGroupeGEP>(
        2120, "GROUPEGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiGroupe>(2400, "GROUPE", {{PQS_MORVEX, {20, 0, 0, 0}}});
  }
};

}  // namespace calvane

#pragma once

// The stored tables of the resources' settings and publication, one row each:
// the table's class, its stored name, the first base version that holds it and
// its rank (TRangTable). The catalogue and the stored base's instantiators read
// it, through the list of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/ressources/TableMrv_PrefsOptim.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvRessources {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiModificationRessource>(
        2430, "MODIFICATIONRESSOURCE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiPrefsOptim>(
        2450, "PREFSOPTIM", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiPublication>(
        2900, "PUBLICATION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  }
};

}  // namespace calvane

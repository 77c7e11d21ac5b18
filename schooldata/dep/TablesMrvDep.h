#pragma once

// The stored tables of the half-days closed, one row each: the table's class,
// its stored name, the first base version that holds it and its rank
// (TRangTable). The catalogue and the stored base's instantiators read it,
// through the list of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvDep {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiDemiJourneeFermeeDEP>(260, "DEMIJOURNEEFERMEEDEP",
                                                      TypeVersion{24, 0, 0, 0});
  }
};

}  // namespace calvane

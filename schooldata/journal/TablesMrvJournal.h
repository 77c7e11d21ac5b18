#pragma once

// The stored tables of the base's journal, one row each: the table's class, its
// stored name, the first base version that holds it and its rank (TRangTable).
// The catalogue and the stored base's instantiators read it, through the list
// of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/journal/TableMrv_InformationBase.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvJournal {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiInformationBase>(
        470, "INFORMATIONBASE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  }
};

}  // namespace calvane

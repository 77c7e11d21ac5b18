#pragma once

// The stored table of the earlier school years, one row: the table's class, its
// stored name, the first base version that holds it and its rank (TRangTable).
// The catalogue and the stored base's instantiators read it, through the list
// of domains (DomainesTablesMrv.h).

#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvAnnee {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiAnneePrecedente>(70, "ANNEEPRECEDENTE", TypeVersion{20, 0, 0, 0});
  }
};

}  // namespace calvane

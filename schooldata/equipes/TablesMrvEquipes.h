#pragma once

// The stored tables of the restricted teaching teams, one row each: the table's
// class, its stored name, the first base version that holds it and its rank
// (TRangTable). The catalogue and the stored base's instantiators read it,
// through the list of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/equipes/TableMrv_HorsEquipePedagogiqueRestreinte.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvEquipes {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiHorsEquipePedagogiqueRestreinte>(
        2260, "HORSEQUIPEPEDAGOGIQUERESTREINTE", TypeVersion{22, 0, 0, 0});
  }
};

}  // namespace calvane

#pragma once

// The stored tables of the grid, one row each: the table's class, its stored
// name, the first base version that holds it and its rank (TRangTable). The
// catalogue and the stored base's instantiators read it, through the list of
// domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/grille/TableMrv_Recreation.h"
#include "schooldata/grille/TableMrv_Sequence.h"
#include "schooldata/grille/TableMrv_SequenceHoraire.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvGrille {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiSequence>(1300, "SEQUENCE",
                                          {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
    AVisiteur.template Table<TXiLibelleHoraire>(10, "LIBELLEHORAIRE", TypeVersion{24, 0, 0, 0});
    AVisiteur.template Table<TXiRecreation>(1140, "RECREATION", TypeVersion{24, 0, 0, 0});
    AVisiteur.template Table<TXiSequenceHoraire>(20, "SEQUENCEHORAIRE", TypeVersion{24, 0, 0, 0});
  }
};

}  // namespace calvane

#pragma once

// The stored tables of the users, one row each: the table's class, its stored
// name, the first base version that holds it and its rank (TRangTable). The
// catalogue and the stored base's instantiators read it, through the list of
// domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"
#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"

namespace calvane {

struct TTablesMrvUtilisateurs {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiCopieGroupeUtilisateur>(240, "COPIEGROUPEUTILISATEUR",
                                                        TypeVersion{20, 0, 0, 0});
    AVisiteur.template Table<TXiCopieUtilisateur>(250, "COPIEUTILISATEUR",
                                                  TypeVersion{20, 0, 0, 0});
  }
};

}  // namespace calvane

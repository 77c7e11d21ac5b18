#pragma once

// The stored tables of the half-days closed, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvDep) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvDep(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiDemiJourneeFermeeDEP>(260, "DEMIJOURNEEFERMEEDEP",
                                                    TypeVersion{24, 0, 0, 0});
}

void EnregistrerTablesMrvDep(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

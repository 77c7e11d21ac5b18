#pragma once

// The stored tables of the rights, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvDroits) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvDroits(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiPrecisionDroit>(2890, "PRECISIONDROIT", TypeVersion{20, 0, 0, 0});
}

void EnregistrerTablesMrvDroits(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

#pragma once

// The stored tables of the restricted teaching teams, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvEquipes) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/equipes/TableMrv_HorsEquipePedagogiqueRestreinte.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvEquipes(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiHorsEquipePedagogiqueRestreinte>(
      2260, "HORSEQUIPEPEDAGOGIQUERESTREINTE", TypeVersion{22, 0, 0, 0});
}

void EnregistrerTablesMrvEquipes(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

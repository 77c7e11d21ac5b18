#pragma once

// The stored table of the earlier school years, one row: the table's class,
// its stored name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvAnnee) and the stored base's instantiators read it.

#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvAnnee(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiAnneePrecedente>(70, "ANNEEPRECEDENTE", TypeVersion{20, 0, 0, 0});
}

void EnregistrerTablesMrvAnnee(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

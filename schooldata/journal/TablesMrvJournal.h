#pragma once

// The stored tables of the base's journal, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvJournal) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/journal/TableMrv_InformationBase.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvJournal(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiInformationBase>(
      470, "INFORMATIONBASE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
}

void EnregistrerTablesMrvJournal(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

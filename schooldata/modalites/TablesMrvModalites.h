#pragma once

// The stored tables of the modalities, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvModalites) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/modalites/TableMrv_ModaliteAffectation.h"
#include "schooldata/modalites/TableMrv_ModaliteService.h"
#include "schooldata/modalites/TableMrv_NatureSupport.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvModalites(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiModaliteGEP>(
      690, "MODALITEGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiModaliteAffectation>(
      680, "MODALITEAFFECTATION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiModaliteService>(
      710, "MODALITESERVICE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiNatureSupport>(
      770, "NATURESUPPORT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
}

void EnregistrerTablesMrvModalites(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

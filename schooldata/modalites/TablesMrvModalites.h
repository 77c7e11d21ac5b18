#pragma once

// The stored tables of the modalities, one row each: the table's class, its
// stored name, the first base version that holds it and its rank (TRangTable).
// The catalogue and the stored base's instantiators read it, through the list
// of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/modalites/TableMrv_ModaliteAffectation.h"
#include "schooldata/modalites/TableMrv_ModaliteService.h"
#include "schooldata/modalites/TableMrv_NatureSupport.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvModalites {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiModaliteGEP>(
        690, "MODALITEGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiModaliteAffectation>(
        680, "MODALITEAFFECTATION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiModaliteService>(
        710, "MODALITESERVICE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiNatureSupport>(
        770, "NATURESUPPORT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  }
};

}  // namespace calvane

#pragma once

// The stored tables of the guardians, one row each: the table's class, its
// stored name, the first base version that holds it and its rank (TRangTable).
// The catalogue and the stored base's instantiators read it, through the list
// of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_RelationProfessionSituation.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/responsables/TableMrv_Situation.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvResponsables {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiProfession>(
        1050, "PROFESSION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiSituation>(1410, "SITUATION", {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationProfessionSituation>(
        1420, "RELATIONPROFESSIONSITUATION",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationEleveResponsable>(
        2600, "RELATIONELEVERESPONSABLE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {11, 0, 0, 0}}});
    AVisiteur.template Table<TXiResponsable>(
        2000, "RESPONSABLE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {11, 0, 0, 0}}});
    AVisiteur.template TableNonStockee<TXiResponsableGEP>(2010);
  }
};

}  // namespace calvane

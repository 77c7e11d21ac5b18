#pragma once

// The stored tables of the classes, one row each: the table's class, its stored
// name, the first base version that holds it and its rank (TRangTable). The
// catalogue and the stored base's instantiators read it, through the list of
// domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvClasses {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiContraintesClasse>(
        200, "CONTRAINTESCLASSE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationClassePP>(2550, "RELATIONCLASSEPP",
                                                  TypeVersion{24, 0, 0, 0});
    AVisiteur.template Table<TXiContrainteMatiereClasse>(
        2170, "CONTRAINTEMATIERECLASSE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationClasseMatiere>(
        2520, "RELATIONCLASSEMATIERE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiClasse>(2160, "CLASSE", {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiPartieDeClasse>(
        2380, "PARTIEDECLASSE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiPartition>(
        2370, "PARTITION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationPartiesDeClasse>(
        2760, "RELATIONPARTIESDECLASSE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  }
};

}  // namespace calvane

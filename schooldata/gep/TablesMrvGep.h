/*
 * Names the tables to a visitor, one call each, so code that needs the list supplies its own
 * Visiteur with Table and TableNonStockee. A stored table comes with a rank, a name and a first
 * version per product; an unstored one comes with a rank only. The visit keeps no state and calls
 * in the written order, which is not the order of the ranks.
 */
#pragma once

// The stored tables of the national database's mirror, one row each: the
// table's class, its stored name, the first base version that holds it and its
// rank (TRangTable). The catalogue and the stored base's instantiators read it,
// through the list of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_FonctionProf.h"
#include "schooldata/gep/TableMrv_Grade.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/gep/TableMrv_RelationCoursServiceGEP.h"
#include "schooldata/gep/TableMrv_RelationEleveGEPResponsableGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeEleveGEP.h"
#include "schooldata/gep/TableMrv_RelationProfesseurGEPDisciplineGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvGep {
  // Table and TableNonStockee are member templates of a dependent type, hence the word template in
  // the calls.
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    // The second product of this entry differs from that of the other stored tables.
    AVisiteur.template Table<TXiCorrespondance>(
        2410, "CORRESPONDANCE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiServiceGEP>(
        3320, "SERVICEGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    // The rank lies above that of the pupils it refers to, 2650 against 2180, although this entry
    // is written first.
    AVisiteur.template Table<TXiRelationGroupeEleveGEP>(
        2650, "RELATIONGROUPEELEVEGEP",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationGroupeDivisionGEP>(
        2640, "RELATIONGROUPEDIVISIONGEP",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationCoursServiceGEP>(
        3330, "RELATIONCOURSSERVICEGEP",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    // Held from version 12 under the second product but only from 20 under the first, so presence
    // has to be judged per product.
    AVisiteur.template Table<TXiFonctionProf>(
        430, "FONCTIONPROF", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiGrade>(450, "GRADE",
                                       {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiProfesseurGEP>(
        2140, "PROFESSEURGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiDivisionGEP>(
        2150, "DIVISIONGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiMEFGEP>(
        650, "MEFGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiEleveGEP>(
        2180, "ELEVEGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    // No name and no versions: this table and the next take part with a rank alone.
    AVisiteur.template TableNonStockee<TXiRelationEleveGEPResponsableGEP>(2580);
    AVisiteur.template TableNonStockee<TXiRelationProfesseurGEPDisciplineGEP>(3000);
  }
};

}  // namespace calvane

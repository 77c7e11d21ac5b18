/*
 * Presents the ten absence tables to a visitor, one templated call per table, so that code needing
 * the list passes its own visitor and keeps no copy of it. The table's class travels as the
 * template argument; its rank, stored name and first versions by product are ordinary arguments.
 * Nothing is kept here: Visiter is static, and whatever state results lies in the visitor.
 */
#pragma once

// The stored tables of the absences, one row each: the table's class, its
// stored name, the first base version that holds it and its rank (TRangTable).
// The catalogue and the stored base's instantiators read it, through the list
// of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_RelationAbsenceRessourceProf.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvAbsences {
  // The visitor can be of any class whose member template Table accepts these arguments. The calls
  // do not follow the ranks: 2390 comes first and 730 last, so a visitor that needs rank order
  // must sort.
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiAbsenceRessource>(2390, "ABSENCERESSOURCE",
                                                  {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiMotifAbsenceEleve>(
        3460, "MOTIFABSENCEELEVE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiAbsenceInternat>(
        3480, "ABSENCEINTERNAT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiSuiviAbsenceRetard>(
        3680, "SUIVIABSENCERETARD", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    // Pairs PQS_MORVEX with PQS_CALVANE, where the other entries with two versions name PQS_ZAV.
    AVisiteur.template Table<TXiRelationAbsenceRessourceProf>(
        2470, "RELATIONABSENCERESSOURCEPROF",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRetard>(3560, "RETARD",
                                        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiMotifRetard>(
        3500, "MOTIFRETARD", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiAbsenceEleve>(
        3470, "ABSENCEELEVE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiAbsenceRepas>(
        3490, "ABSENCEREPAS", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiMotifAbsenceRessource>(730, "MOTIFABSENCERESSOURCE",
                                                       {{PQS_MORVEX, {20, 0, 0, 0}}});
  }
};

}  // namespace calvane

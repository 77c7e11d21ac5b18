/*
 * Lists the internship tables once, so that several readers can walk the same list. A reader
 * passes a visitor, and Visiter calls its Table member once per table, with the class as template
 * argument and the rank, stored name and first version as values. Nothing is kept between calls;
 * what is done with each row is up to the visitor.
 */
#pragma once

// The stored tables of the internships, one row each: the table's class, its
// stored name, the first base version that holds it and its rank (TRangTable).
// The catalogue and the stored base's instantiators read it, through the list
// of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/entreprises/TableMrv_SiegeSocial.h"
#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

// The ranks, not the order of the calls, place a table among the others: the kinds are visited
// after the sessions, yet 1620 is below 1630. Among the tables listed here, a table that another
// one links to has the lower rank: 1620 for kinds and 1650 for past sessions, then 3620 for
// internships and 3690 for their follow-up.
struct TTablesMrvStages {
  // The visitor can be any type with a suitable Table template; since its type is a parameter, the
  // calls need the template keyword to parse.
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    // This form gives a first version per product, as the same table may have appeared at
    // different numbers: here 20, 16 and 10.
    AVisiteur.template Table<TXiSujetDeStage>(
        1570, "SUJETDESTAGE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiSessionDeStage>(
        1630, "SESSIONDESTAGE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    // This form gives one first version, with no distinction between products. A visitor must
    // accept both forms.
    AVisiteur.template Table<TXiSessionDeStageHistorique>(1650, "SESSIONDESTAGEHISTORIQUE",
                                                          TypeVersion{22, 0, 0, 0});
    // This class comes from the company headers, but its table is listed with the internships.
    AVisiteur.template Table<TXiSiegeSocial>(2020, "SIEGESOCIAL", TypeVersion{20, 0, 0, 0});
    AVisiteur.template Table<TXiDatesSession>(1640, "DATESSESSION", TypeVersion{20, 0, 0, 0});
    AVisiteur.template Table<TXiDatesStage>(3630, "DATESSTAGE", TypeVersion{20, 0, 0, 0});
    AVisiteur.template Table<TXiOffreDeStage>(
        2050, "OFFREDESTAGE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationSessionDeStageRessource>(
        3030, "RELATIONSESSIONDESTAGERESSOURCE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationStageMaitreDeStage>(
        3640, "RELATIONSTAGEMAITREDESTAGE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationStagePeriodeNotation>(3650, "RELATIONSTAGEPERIODENOTATION",
                                                              TypeVersion{22, 0, 0, 0});
    // The last product starts at 11 here, not at 10 as in the other lists, so the lists cannot be
    // merged into one constant.
    AVisiteur.template Table<TXiRelationStageProfesseur>(
        3660, "RELATIONSTAGEPROFESSEUR",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {11, 0, 0, 0}}});
    AVisiteur.template Table<TXiTypeDeStage>(
        1620, "TYPEDESTAGE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiStage>(
        3620, "STAGE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiSuiviStage>(
        3690, "SUIVISTAGE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  }
};

}  // namespace calvane

/*
 * Describes the level tables as a sequence of calls on a visitor: Visiter hands over each table's
 * class as a template argument, with its rank, stored name and version entries as ordinary
 * arguments. It keeps no state, so the result of a visit lies wholly in the visitor, and one list
 * can serve several uses.
 */
#pragma once

// The stored tables of the levels, one row each: the table's class, its stored
// name, the first base version that holds it and its rank (TRangTable). The
// catalogue and the stored base's instantiators read it, through the list of
// domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/gep/TableMrv_MEFStat4GEP.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationClasseMEF.h"
#include "schooldata/niveaux/TableMrv_RelationDivisionMEFGEP.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvNiveaux {
  // The visitor is taken by non-const reference so that it can accumulate what it receives. It
  // must offer a Table member template; the calls spell out "template" because the visitor's type
  // is a dependent one.
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    // The first version is given per product and may differ: this table starts at 20 for one and
    // at 12 for the other.
    AVisiteur.template Table<TXiMEFStat4GEP>(
        640, "MEFSTAT4GEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationClasseMEF>(2530, "RELATIONCLASSEMEF",
                                                   {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationDivisionMEFGEP>(
        2570, "RELATIONDIVISIONMEFGEP",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationMatiereMEF>(
        1220, "RELATIONMATIEREMEF", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    // Rank 1230 follows the 1220 of the MEF-subject relation table, which this class takes by
    // reference in its constructor.
    AVisiteur.template Table<TXiRelationRelationsMatiereMEF>(
        1230, "RELATIONRELATIONSMATIEREMEF",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiFiliere>(400, "FILIERE",
                                         {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiMEF>(810, "MEF", {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationExamenScolaireMetaMatiere>(
        1200, "RELATIONEXAMENSCOLAIREMETAMATIERE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiExamenScolaire>(
        360, "EXAMENSCOLAIRE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
    AVisiteur.template Table<TXiNiveau>(780, "NIVEAU", {{PQS_MORVEX, {20, 0, 0, 0}}});
  }
};

}  // namespace calvane

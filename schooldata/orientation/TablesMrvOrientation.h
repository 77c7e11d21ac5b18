/*
 * Passes fourteen tables in turn to a visitor supplied by the caller, so that one list serves
 * several readers. The class travels as a template argument, and the rank, stored name and first
 * versions as ordinary arguments. Nothing is kept here: whatever a reader gathers stays in its
 * visitor. The rows do not follow the ranks, so their position in the list says nothing about
 * rank.
 */
#pragma once

// The stored tables of the guidance, one row each: the table's class, its
// stored name, the first base version that holds it and its rank (TRangTable).
// The catalogue and the stored base's instantiators read it, through the list
// of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/orientation/TableMrv_AvisOrientation.h"
#include "schooldata/orientation/TableMrv_Metier.h"
#include "schooldata/orientation/TableMrv_ModeleOrientation.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_RelationOptionEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "schooldata/orientation/TableMrv_SecteurDActivite.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvOrientation {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    // The word template is required because the visitor's type is a parameter; without it the
    // compiler would read the angle bracket as a comparison. The versions differ by product: a
    // PQS_ZAV base at version 16 holds OPTION, while a PQS_MORVEX base does so only from 20.
    AVisiteur.template Table<TXiOption>(850, "OPTION",
                                        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
    AVisiteur.template Table<TXiSpecialite>(
        1470, "SPECIALITE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    // The one row that gives a single version instead of a list by product.
    AVisiteur.template Table<TXiMetier>(670, "METIER", TypeVersion{20, 0, 0, 0});
    // Rank 1480 is above both tables the row points into, SPECIALITE at 1470 and OPTION at 850.
    AVisiteur.template Table<TXiRelationSpecialiteOption>(
        1480, "RELATIONSPECIALITEOPTION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    // Ranked after RELATIONSPECIALITEOPTION, whose rows it refers to: 2740 against 1480.
    AVisiteur.template Table<TXiRelationOptionEtablissement>(
        2740, "RELATIONOPTIONETABLISSEMENT",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationOrientationNiveau>(
        1260, "RELATIONORIENTATIONNIVEAU", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    // The one row with an entry for PQS_CALVANE, from version 12.
    AVisiteur.template Table<TXiAvisOrientation>(
        120, "AVISORIENTATION",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiModeleOrientation>(
        720, "MODELEORIENTATION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiOrientation>(
        860, "ORIENTATION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
    AVisiteur.template Table<TXiOrientationEleve>(
        2360, "ORIENTATIONELEVE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationOrientationEtablissement>(
        2750, "RELATIONORIENTATIONETABLISSEMENT",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationSpecialiteEtablissement>(
        3060, "RELATIONSPECIALITEETABLISSEMENT",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiSecteurDActivite>(
        1290, "SECTEURDACTIVITE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiNature>(760, "NATURE",
                                        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  }
};

}  // namespace calvane

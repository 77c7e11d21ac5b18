#pragma once

// The stored tables of the parent-teacher meetings, one row each: the table's
// class, its stored name, the first base version that holds it and its rank
// (TRangTable). The catalogue and the stored base's instantiators read it,
// through the list of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_RelationSessionRencontreProfSalle.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvRencontres {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiDisponibiliteRencontre>(
        3380, "DISPONIBILITERENCONTRE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationRencontreMatiere>(3420, "RELATIONRENCONTREMATIERE",
                                                          TypeVersion{20, 0, 0, 0});
    AVisiteur.template Table<TXiRelationRencontreResponsable>(
        3430, "RELATIONRENCONTRERESPONSABLE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationClasseSessionRencontre>(
        3350, "RELATIONCLASSESESSIONRENCONTRE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationSessionRencontreProfSalle>(
        3360, "RELATIONSESSIONRENCONTREPROFSALLE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRencontre>(
        3370, "RENCONTRE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiSessionRencontre>(
        3340, "SESSIONRENCONTRE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  }
};

}  // namespace calvane

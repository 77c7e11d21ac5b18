#pragma once

// The stored tables of the calendar, one row each: the table's class, its
// stored name, the first base version that holds it and its rank (TRangTable).
// The catalogue and the stored base's instantiators read it, through the list
// of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_PreselectionSemaine.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvCalendrier {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiJourFerie>(550, "JOURFERIE", {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiCalendrier>(
        140, "CALENDRIER", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiPreselectionSemaine>(1030, "PERIODEPERSONNALISEE",
                                                     {{PQS_MORVEX, {22, 0, 0, 0}}});
    AVisiteur.template Table<TXiAlternance>(
        60, "ALTERNANCE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiPeriodeCalendrier>(
        890, "PERIODECALENDRIER",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {9, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationAlternancePeriodeCalendrierCalendrier>(
        1170, "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", TypeVersion{});
  }
};

}  // namespace calvane

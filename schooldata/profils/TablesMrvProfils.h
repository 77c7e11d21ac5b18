#pragma once

// The stored tables of the rights profiles, one row each: the table's class,
// its stored name, the first base version that holds it and its rank
// (TRangTable). The catalogue and the stored base's instantiators read it,
// through the list of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvProfils {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiAutorisationPersonnel>(
        90, "AUTORISATIONPERSONNEL",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {11, 0, 0, 0}}});
    AVisiteur.template Table<TXiAutorisationProfesseur>(
        100, "AUTORISATIONPROFESSEUR", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
  }
};

}  // namespace calvane

#pragma once

// The stored tables of the families, one row each: the table's class, its
// stored name, the first base version that holds it and its rank (TRangTable).
// The catalogue and the stored base's instantiators read it, through the list
// of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/familles/TableMrv_FamilleGenerique.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/familles/TableMrv_SousFamille.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvFamilles {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiFamille>(370, "FAMILLE", {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiFamilleGenerique>(
        1760, "FAMILLEGENERIQUE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiSousFamille>(
        1440, "SOUSFAMILLE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {9, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationFamille>(2950, "RELATIONFAMILLE",
                                                 {{PQS_MORVEX, {20, 0, 0, 0}}});
  }
};

}  // namespace calvane

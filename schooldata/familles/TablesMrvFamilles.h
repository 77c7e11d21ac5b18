#pragma once

// The stored tables of the families, one row each: the table's class, its
// stored name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvFamilles) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/familles/TableMrv_FamilleGenerique.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/familles/TableMrv_SousFamille.h"
#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvFamilles(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiFamille>("FAMILLE", {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiFamilleGenerique>(
      "FAMILLEGENERIQUE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiSousFamille>(
      "SOUSFAMILLE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {9, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationFamille>("RELATIONFAMILLE", {{PQS_MORVEX, {20, 0, 0, 0}}});
}

void EnregistrerTablesMrvFamilles(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

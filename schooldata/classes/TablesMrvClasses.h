#pragma once

// The stored tables of the classes, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvClasses) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvClasses(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiContraintesClasse>(
      "CONTRAINTESCLASSE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationClassePP>("RELATIONCLASSEPP", TypeVersion{24, 0, 0, 0});
  AVisiteur.template Table<TXiContrainteMatiereClasse>(
      "CONTRAINTEMATIERECLASSE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationClasseMatiere>(
      "RELATIONCLASSEMATIERE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiClasse>("CLASSE", {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiPartieDeClasse>(
      "PARTIEDECLASSE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiPartition>(
      "PARTITION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationPartiesDeClasse>(
      "RELATIONPARTIESDECLASSE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
}

void EnregistrerTablesMrvClasses(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

#pragma once

// The stored tables of the national database's mirror, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvGep) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_FonctionProf.h"
#include "schooldata/gep/TableMrv_Grade.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/gep/TableMrv_RelationCoursServiceGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeEleveGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvGep(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiCorrespondance>(
      "CORRESPONDANCE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiServiceGEP>(
      "SERVICEGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationGroupeEleveGEP>(
      "RELATIONGROUPEELEVEGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationGroupeDivisionGEP>(
      "RELATIONGROUPEDIVISIONGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationCoursServiceGEP>(
      "RELATIONCOURSSERVICEGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiFonctionProf>(
      "FONCTIONPROF", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiGrade>("GRADE",
                                     {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiProfesseurGEP>(
      "PROFESSEURGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiDivisionGEP>(
      "DIVISIONGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiMEFGEP>("MEFGEP",
                                      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiEleveGEP>(
      "ELEVEGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
}

void EnregistrerTablesMrvGep(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

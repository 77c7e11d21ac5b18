#pragma once

// The stored tables of the internships, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvStages) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_SiegeSocial.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvStages(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiSujetDeStage>(
      "SUJETDESTAGE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiSessionDeStage>(
      "SESSIONDESTAGE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiSessionDeStageHistorique>("SESSIONDESTAGEHISTORIQUE",
                                                        TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiSiegeSocial>("SIEGESOCIAL", TypeVersion{20, 0, 0, 0});
  AVisiteur.template Table<TXiDatesSession>("DATESSESSION", TypeVersion{20, 0, 0, 0});
  AVisiteur.template Table<TXiDatesStage>("DATESSTAGE", TypeVersion{20, 0, 0, 0});
  AVisiteur.template Table<TXiOffreDeStage>(
      "OFFREDESTAGE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationSessionDeStageRessource>(
      "RELATIONSESSIONDESTAGERESSOURCE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationStageMaitreDeStage>(
      "RELATIONSTAGEMAITREDESTAGE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationStagePeriodeNotation>("RELATIONSTAGEPERIODENOTATION",
                                                            TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiRelationStageProfesseur>(
      "RELATIONSTAGEPROFESSEUR",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {11, 0, 0, 0}}});
  AVisiteur.template Table<TXiTypeDeStage>(
      "TYPEDESTAGE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiStage>(
      "STAGE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiSuiviStage>(
      "SUIVISTAGE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
}

void EnregistrerTablesMrvStages(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

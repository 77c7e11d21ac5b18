#pragma once

// The stored tables of the skills, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvCompetences) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "schooldata/competences/TableMrv_RelationItemNiveauPersonnel.h"
#include "schooldata/competences/TableMrv_RelationItemNiveauProfesseur.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveau.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveauPersonnel.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveauProfesseur.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvCompetences(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiRelationItemNiveauPersonnel>("RELATIONITEMNIVEAUPERSONNEL",
                                                           TypeVersion{21});
  AVisiteur.template Table<TXiRelationItemNiveauProfesseur>("RELATIONITEMNIVEAUPROFESSEUR",
                                                            TypeVersion{21});
  AVisiteur.template Table<TXiRelationEvaluationEleve>(
      "RELATIONEVALUATIONELEVE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiPalier>(
      "PALIER",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationItemNiveau>("RELATIONITEMNIVEAU", TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiRelationSousItemNiveau>("RELATIONSOUSITEMNIVEAU",
                                                      TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiRelationSousItemNiveauPersonnel>("RELATIONSOUSITEMNIVEAUPERSONNEL",
                                                               TypeVersion{21, 0, 0, 0});
  AVisiteur.template Table<TXiRelationSousItemNiveauProfesseur>("RELATIONSOUSITEMNIVEAUPROFESSEUR",
                                                                TypeVersion{21, 0, 0, 0});
  AVisiteur.template Table<TXiSousItem>(
      "SOUSITEM",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationEleveElementPilier>(
      "RELATIONELEVEELEMENTPILIER",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationElevePilierDeCompetence>(
      "RELATIONELEVEPILIERDECOMPETENCE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiInfosBrevetEleve>(
      "INFOSBREVETELEVE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {9, 0, 1, 0}}});
  AVisiteur.template Table<TXiElementPilierDeCompetence>(
      "ELEMENTPILIERDECOMPETENCE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiCompetence>(
      "COMPETENCE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiEvaluationHistorique>("EVALUATIONHISTORIQUE",
                                                    TypeVersion{20, 0, 0, 0});
  AVisiteur.template Table<TXiEvaluation>(
      "EVALUATION",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiPilierDeCompetence>(
      "PILIERDECOMPETENCE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiNiveauDAcquisition>("NIVEAUDACQUISITION", TypeVersion{20, 0, 0, 0});
  AVisiteur.template Table<TXiRelationPalierPilierDeCompetence>(
      "RELATIONPALIERPILIERDECOMPETENCE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationClassePilierDeCompetence>(
      "RELATIONCLASSEPILIERDECOMPETENCE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationEleveCompetence>(
      "RELATIONELEVECOMPETENCE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationEleveSousItem>(
      "RELATIONELEVESOUSITEM",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationEvaluationSousItem>(
      "RELATIONEVALUATIONSOUSITEM", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
}

void EnregistrerTablesMrvCompetences(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

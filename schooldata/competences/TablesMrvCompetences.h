#pragma once

// The stored tables of the skills, one row each: the table's class, its stored
// name, the first base version that holds it and its rank (TRangTable). The
// catalogue and the stored base's instantiators read it, through the list of
// domains (DomainesTablesMrv.h).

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
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvCompetences {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiRelationItemNiveauPersonnel>(2680, "RELATIONITEMNIVEAUPERSONNEL",
                                                             TypeVersion{21});
    AVisiteur.template Table<TXiRelationItemNiveauProfesseur>(2690, "RELATIONITEMNIVEAUPROFESSEUR",
                                                              TypeVersion{21});
    AVisiteur.template Table<TXiRelationEvaluationEleve>(
        3260, "RELATIONEVALUATIONELEVE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiPalier>(
        870, "PALIER",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationItemNiveau>(1210, "RELATIONITEMNIVEAU",
                                                    TypeVersion{22, 0, 0, 0});
    AVisiteur.template Table<TXiRelationSousItemNiveau>(1280, "RELATIONSOUSITEMNIVEAU",
                                                        TypeVersion{22, 0, 0, 0});
    AVisiteur.template Table<TXiRelationSousItemNiveauPersonnel>(
        3040, "RELATIONSOUSITEMNIVEAUPERSONNEL", TypeVersion{21, 0, 0, 0});
    AVisiteur.template Table<TXiRelationSousItemNiveauProfesseur>(
        3050, "RELATIONSOUSITEMNIVEAUPROFESSEUR", TypeVersion{21, 0, 0, 0});
    AVisiteur.template Table<TXiSousItem>(
        1450, "SOUSITEM",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationEleveElementPilier>(
        3230, "RELATIONELEVEELEMENTPILIER",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationElevePilierDeCompetence>(
        3200, "RELATIONELEVEPILIERDECOMPETENCE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiInfosBrevetEleve>(
        3210, "INFOSBREVETELEVE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {9, 0, 1, 0}}});
    AVisiteur.template Table<TXiElementPilierDeCompetence>(
        930, "ELEMENTPILIERDECOMPETENCE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiCompetence>(
        940, "COMPETENCE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiEvaluationHistorique>(1750, "EVALUATIONHISTORIQUE",
                                                      TypeVersion{20, 0, 0, 0});
    AVisiteur.template Table<TXiEvaluation>(
        3150, "EVALUATION",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiPilierDeCompetence>(
        920, "PILIERDECOMPETENCE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiNiveauDAcquisition>(820, "NIVEAUDACQUISITION",
                                                    TypeVersion{20, 0, 0, 0});
    AVisiteur.template Table<TXiRelationPalierPilierDeCompetence>(
        1270, "RELATIONPALIERPILIERDECOMPETENCE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationClassePilierDeCompetence>(
        2540, "RELATIONCLASSEPILIERDECOMPETENCE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationEleveCompetence>(
        3220, "RELATIONELEVECOMPETENCE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationEleveSousItem>(
        3240, "RELATIONELEVESOUSITEM",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationEvaluationSousItem>(
        3250, "RELATIONEVALUATIONSOUSITEM",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  }
};

}  // namespace calvane

#pragma once

// The stored tables of the grades and report cards, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvNotation) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/notation/Requetes_LivretScolaire.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_AppreciationGenerique.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_NoteExamen.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_RelationClasseSimulation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvNotation(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiRelationPeriodeNotationEleve>(
      "RELATIONPERIODENOTATIONELEVE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiInfosLivretScolaireEleve>("INFOSLIVRETSCOLAIREELEVE",
                                                        TypeVersion{23, 0, 0, 0});
  AVisiteur.template Table<TXiRelationEleveService>(
      "RELATIONELEVESERVICE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiAppreciation>(
      "APPRECIATION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiAppreciationAnnuelle>(
      "APPRECIATIONANNUELLE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiAppreciationGenerique>(
      "APPRECIATIONGENERIQUE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiNoteDEleve>("NOTEDELEVE",
                                          {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiMasqueNote>("MASQUENOTE", TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiNoteExamen>("NOTEEXAMEN", TypeVersion{21, 0, 0, 0});
  AVisiteur.template Table<TXiCorrespondanceLivretScolaire>("CORRESPONDANCELIVRETSCOLAIRE",
                                                            TypeVersion{23, 0, 0, 0});
  AVisiteur.template Table<TXiQCMEditeur>("QCMEDITEUR", TypeVersion{24, 0, 0});
  AVisiteur.template Table<TXiRelationExecutionQCMRepondant>("RELATIONEXECUTIONQCMREPONDANT",
                                                             TypeVersion{24, 0, 0, 0});
  AVisiteur.template Table<TXiRelationDevoirService>(
      "RELATIONDEVOIRSERVICE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationEleveJeuCoefficient>(
      "RELATIONELEVEJEUCOEFFICIENT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiPeriodeNotation>("PERIODENOTATION", {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiJeuCoefficient>(
      "JEUCOEFFICIENT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiItemLivretScolaire>("ITEMLIVRETSCOLAIRE", TypeVersion{23, 0, 0, 0});
  AVisiteur.template Table<TXiMention>(
      "MENTION",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiDevoir>("DEVOIR",
                                      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiCoefficientGeneral>(
      "COEFFICIENTGENERAL", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationPeriodeNotationService>(
      "RELATIONPERIODENOTATIONSERVICE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  // Three numbers: the runs of quizzes came with 24.0.0.
  AVisiteur.template Table<TXiExecutionQCM>("EXECUTIONQCM", TypeVersion{24, 0, 0});
  AVisiteur.template Table<TXiAvisChefDEtablissement>("AVISCHEFDETABLISSEMENT",
                                                      TypeVersion{21, 0, 0, 0});
  // Three numbers: a base 24 is before it, a base 24.0.0.0 is not.
  AVisiteur.template Table<TXiQCM>("QCM", TypeVersion{24, 0, 0});
  AVisiteur.template Table<TXiRelationPeriodeNotationClasse>(
      "RELATIONPERIODENOTATIONCLASSE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationNiveauPeriodeNotation>("RELATIONNIVEAUPERIODENOTATION",
                                                             {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiSimulation>("SIMULATION",
                                          {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationClasseSimulation>(
      "RELATIONCLASSESIMULATION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiService>("SERVICE", TypeVersion{});
  AVisiteur.template Table<TXiEnseignementLivretScolaire>("ENSEIGNEMENTLIVRETSCOLAIRE",
                                                          TypeVersion{23, 0, 0, 0});
  AVisiteur.template Table<TXiEvaluationLivretScolaire>("EVALUATIONLIVRETSCOLAIRE",
                                                        TypeVersion{23, 0, 0, 0});
}

void EnregistrerTablesMrvNotation(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

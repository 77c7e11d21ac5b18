#pragma once

// The stored tables of the grades and report cards, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvNotation) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_AppreciationGenerique.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_NoteExamen.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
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
}

void EnregistrerTablesMrvNotation(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

#pragma once

// The stored tables of the pupils' lists of values, one row each: the table's
// class, its stored name and the first base version that holds it. The
// catalogue (EnregistrerTablesMrvEleves) and the stored base's instantiators
// read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_Bourse.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_ECTSEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/eleves/TableMrv_MotifDeSortie.h"
#include "schooldata/eleves/TableMrv_Mutuelle.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_Provenance.h"
#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationBourseEleve.h"
#include "schooldata/eleves/TableMrv_RelationBourseEleveGEP.h"
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_StatutEleve.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"
#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvEleves(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiActeMedical>(
      "ACTEMEDICAL",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiBourse>("BOURSE", TypeVersion{24, 0, 0, 0});
  AVisiteur.template Table<TXiMotifDeSortie>(
      "MOTIFDESORTIE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiMutuelle>("MUTUELLE", TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiProvenance>(
      "PROVENANCE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiStatutEleve>(
      "STATUTELEVE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiRaisonNonCotisationMutuelle>("RAISONNONCOTISATIONMUTUELLE",
                                                           TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiRelationBourseEleve>("RELATIONBOURSEELEVE", TypeVersion{24, 0, 0, 0});
  AVisiteur.template Table<TXiDossierMedical>(
      "DOSSIERMEDICAL",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiRegimeEleve>("REGIMEELEVE", {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRegimeSortie>(
      "REGIMESORTIE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationBourseEleveGEP>("RELATIONBOURSEELEVEGEP",
                                                      TypeVersion{24, 0, 0, 0});
  AVisiteur.template Table<TXiRelationActeMedicalPassageInfirmerie>(
      "RELATIONACTEMEDICALPASSAGEINFIRMERIE", TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiRelationSymptomeMedicalPassageInfirmerie>(
      "RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE", TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiECTSEleve>("ECTSELEVE", TypeVersion{21, 0, 0, 0});
  AVisiteur.template Table<TXiDocJointEleve>("DOCJOINTELEVE", TypeVersion{24, 0, 0, 0});
  AVisiteur.template Table<TXiSymptomeMedical>(
      "SYMPTOMEMEDICAL", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiTypeInterventionInfirmerie>("TYPEINTERVENTIONINFIRMERIE",
                                                          TypeVersion{24, 0, 0, 0});
  AVisiteur.template Table<TXiRelationRessourceEleve>("RELATIONRESSOURCEELEVE",
                                                      {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiInfoMedicale>(
      "INFOMEDICALE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationDossierInfoMedical>(
      "RELATIONDOSSIERINFOMEDICAL",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiIssueInterventionInfirmerie>("ISSUEINTERVENTIONINFIRMERIE",
                                                           TypeVersion{24, 0, 0, 0});
  AVisiteur.template Table<TXiPassageInfirmerie>(
      "PASSAGEINFIRMERIE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiEleve>("ELEVE", TypeVersion{});
}

void EnregistrerTablesMrvEleves(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane

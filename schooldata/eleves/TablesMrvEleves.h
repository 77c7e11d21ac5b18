/*
 * Lists the pupils' stored tables as calls on a visitor, so that each reader of the list supplies
 * its own Table member and walks the same rows. Visiter makes the calls in the order written,
 * which is not that of the ranks, and keeps no state between them. The version comes either as one
 * TypeVersion or as a list of pairs, a PQS_ key with its version, so a visitor has to accept both
 * forms.
 */
#pragma once

// The stored tables of the pupils' lists of values, one row each: the table's
// class, its stored name, the first base version that holds it and its rank
// (TRangTable). The catalogue and the stored base's instantiators read it,
// through the list of domains (DomainesTablesMrv.h).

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
#include "schooldata/tables/RangTable.h"

namespace calvane {

// Holds no data and needs no instance: the type itself is handed to a template such as
// EnregistrerTablesDomaine.
struct TTablesMrvEleves {
  // A visitor without a fitting Table member fails at compile time. It is taken by non-const
  // reference, so it can gather results as the calls go by.
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    // The word template is needed because the visitor's type is still unknown here; without it the
    // < would be read as less-than. The rank is 30, and the version depends on the key: 20 for
    // PQS_MORVEX, 16 for PQS_ZAV, 10 for PQS_CALVANE.
    AVisiteur.template Table<TXiActeMedical>(
        30, "ACTEMEDICAL",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiBourse>(130, "BOURSE", TypeVersion{24, 0, 0, 0});
    AVisiteur.template Table<TXiMotifDeSortie>(
        740, "MOTIFDESORTIE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiMutuelle>(750, "MUTUELLE", TypeVersion{22, 0, 0, 0});
    AVisiteur.template Table<TXiProvenance>(
        1090, "PROVENANCE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    // The rank is the number given, not the place in this list: 1510 comes here before 1120.
    AVisiteur.template Table<TXiStatutEleve>(
        1510, "STATUTELEVE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiRaisonNonCotisationMutuelle>(1120, "RAISONNONCOTISATIONMUTUELLE",
                                                             TypeVersion{22, 0, 0, 0});
    AVisiteur.template Table<TXiRelationBourseEleve>(2500, "RELATIONBOURSEELEVE",
                                                     TypeVersion{24, 0, 0, 0});
    AVisiteur.template Table<TXiDossierMedical>(
        310, "DOSSIERMEDICAL",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    // The outer braces make a list of one pair; no entry stands for the other PQS_ keys.
    AVisiteur.template Table<TXiRegimeEleve>(1150, "REGIMEELEVE", {{PQS_MORVEX, {20, 0, 0, 0}}});
    // PQS_CALVANE has 12 here, not the 10 of MOTIFDESORTIE, so versions cannot be copied from a
    // neighbouring row.
    AVisiteur.template Table<TXiRegimeSortie>(
        1160, "REGIMESORTIE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationBourseEleveGEP>(2510, "RELATIONBOURSEELEVEGEP",
                                                        TypeVersion{24, 0, 0, 0});
    AVisiteur.template Table<TXiRelationActeMedicalPassageInfirmerie>(
        2480, "RELATIONACTEMEDICALPASSAGEINFIRMERIE", TypeVersion{22, 0, 0, 0});
    AVisiteur.template Table<TXiRelationSymptomeMedicalPassageInfirmerie>(
        3070, "RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE", TypeVersion{22, 0, 0, 0});
    AVisiteur.template Table<TXiECTSEleve>(3300, "ECTSELEVE", TypeVersion{21, 0, 0, 0});
    AVisiteur.template Table<TXiDocJointEleve>(2220, "DOCJOINTELEVE", TypeVersion{24, 0, 0, 0});
    // Has no PQS_CALVANE entry, whereas PASSAGEINFIRMERIE below has one; the table that relates
    // the two gives a single version, 22.
    AVisiteur.template Table<TXiSymptomeMedical>(
        1590, "SYMPTOMEMEDICAL", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiTypeInterventionInfirmerie>(1660, "TYPEINTERVENTIONINFIRMERIE",
                                                            TypeVersion{24, 0, 0, 0});
    AVisiteur.template Table<TXiRelationRessourceEleve>(3020, "RELATIONRESSOURCEELEVE",
                                                        {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiInfoMedicale>(
        460, "INFOMEDICALE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationDossierInfoMedical>(
        1190, "RELATIONDOSSIERINFOMEDICAL",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiIssueInterventionInfirmerie>(540, "ISSUEINTERVENTIONINFIRMERIE",
                                                             TypeVersion{24, 0, 0, 0});
    AVisiteur.template Table<TXiPassageInfirmerie>(
        2440, "PASSAGEINFIRMERIE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    // The version is a default-built TypeVersion: this row states no number of its own.
    AVisiteur.template Table<TXiEleve>(2190, "ELEVE", TypeVersion{});
  }
};

}  // namespace calvane

/*
 * Describes the domain's tables as a sequence of calls on a visitor, so one list can serve several
 * uses. A reader passes an object with a member template Table, which receives the class as
 * template argument, then the rank, the stored name and the first version or versions. Nothing is
 * kept between calls and nothing is returned: what becomes of a row is up to the visitor. The rows
 * are not sorted by rank, so a visitor that needs rank order must take it from the number.
 */
#pragma once

// The stored tables of the grades and report cards, one row each: the table's
// class, its stored name, the first base version that holds it and its rank
// (TRangTable). The catalogue and the stored base's instantiators read it,
// through the list of domains (DomainesTablesMrv.h).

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
#include "schooldata/tables/RangTable.h"

namespace calvane {

// A stateless holder, used as a template argument and never needing an instance. Each rank appears
// once in the list, and each stored name is the class name without TXi, in capitals. The name is a
// separate literal, so renaming a class does not rename its stored table.
struct TTablesMrvNotation {
  // The visitor's type is a template parameter, so Table is a dependent name and each call needs
  // the word template before it; without it the < would be parsed as a comparison.
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiRelationPeriodeNotationEleve>(
        2970, "RELATIONPERIODENOTATIONELEVE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    // A single TypeVersion in place of the list gives one first version without naming a product.
    AVisiteur.template Table<TXiInfosLivretScolaireEleve>(2280, "INFOSLIVRETSCOLAIREELEVE",
                                                          TypeVersion{23, 0, 0, 0});
    AVisiteur.template Table<TXiRelationEleveService>(
        3310, "RELATIONELEVESERVICE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiAppreciation>(
        3110, "APPRECIATION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiAppreciationAnnuelle>(
        3120, "APPRECIATIONANNUELLE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiAppreciationGenerique>(
        1770, "APPRECIATIONGENERIQUE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiNoteDEleve>(
        3180, "NOTEDELEVE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiMasqueNote>(3190, "MASQUENOTE", TypeVersion{22, 0, 0, 0});
    AVisiteur.template Table<TXiNoteExamen>(2350, "NOTEEXAMEN", TypeVersion{21, 0, 0, 0});
    AVisiteur.template Table<TXiCorrespondanceLivretScolaire>(3130, "CORRESPONDANCELIVRETSCOLAIRE",
                                                              TypeVersion{23, 0, 0, 0});
    AVisiteur.template Table<TXiQCMEditeur>(1110, "QCMEDITEUR", TypeVersion{24, 0, 0});
    // Four numbers, unlike the quiz rows that carry three: the two forms are not interchangeable.
    AVisiteur.template Table<TXiRelationExecutionQCMRepondant>(
        3270, "RELATIONEXECUTIONQCMREPONDANT", TypeVersion{24, 0, 0, 0});
    // Visited before the assessments it relates, although its rank, 3170, is above their 3140: an
    // example of the list order differing from the rank order.
    AVisiteur.template Table<TXiRelationDevoirService>(
        3170, "RELATIONDEVOIRSERVICE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationEleveJeuCoefficient>(
        2590, "RELATIONELEVEJEUCOEFFICIENT",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    // Just one product is listed. The double outer braces stay even so, because the argument is
    // still a list, with a single entry.
    AVisiteur.template Table<TXiPeriodeNotation>(900, "PERIODENOTATION",
                                                 {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiJeuCoefficient>(
        2300, "JEUCOEFFICIENT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiItemLivretScolaire>(970, "ITEMLIVRETSCOLAIRE",
                                                    TypeVersion{23, 0, 0, 0});
    AVisiteur.template Table<TXiMention>(
        660, "MENTION",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiDevoir>(3140, "DEVOIR",
                                        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiCoefficientGeneral>(
        2310, "COEFFICIENTGENERAL", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationPeriodeNotationService>(
        3290, "RELATIONPERIODENOTATIONSERVICE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    // Three numbers: the runs of quizzes came with 24.0.0.
    AVisiteur.template Table<TXiExecutionQCM>(3160, "EXECUTIONQCM", TypeVersion{24, 0, 0});
    AVisiteur.template Table<TXiAvisChefDEtablissement>(110, "AVISCHEFDETABLISSEMENT",
                                                        TypeVersion{21, 0, 0, 0});
    // Three numbers: a base 24 is before it, a base 24.0.0.0 is not.
    AVisiteur.template Table<TXiQCM>(1850, "QCM", TypeVersion{24, 0, 0});
    AVisiteur.template Table<TXiRelationPeriodeNotationClasse>(
        2960, "RELATIONPERIODENOTATIONCLASSE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationNiveauPeriodeNotation>(
        1250, "RELATIONNIVEAUPERIODENOTATION", {{PQS_MORVEX, {20, 0, 0, 0}}});
    // The relation between classes and simulations follows with rank 2560, above the 2070 given
    // here, and with the same first versions.
    AVisiteur.template Table<TXiSimulation>(
        2070, "SIMULATION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationClasseSimulation>(
        2560, "RELATIONCLASSESIMULATION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    // The one row whose first version carries no number at all.
    AVisiteur.template Table<TXiService>(3100, "SERVICE", TypeVersion{});
    // No include above bears the name of this class or of the next one; both arrive through
    // another header, so an include that seems unused by the list may be the one that declares
    // them.
    AVisiteur.template Table<TXiEnseignementLivretScolaire>(960, "ENSEIGNEMENTLIVRETSCOLAIRE",
                                                            TypeVersion{23, 0, 0, 0});
    AVisiteur.template Table<TXiEvaluationLivretScolaire>(2240, "EVALUATIONLIVRETSCOLAIRE",
                                                          TypeVersion{23, 0, 0, 0});
  }
};

}  // namespace calvane

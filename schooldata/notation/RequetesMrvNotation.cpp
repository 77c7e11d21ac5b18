/*
 * Supplies the construction steps for the query objects of the grading domain. Each step receives
 * the factory, obtains from it the tables, parameter sets and already built query objects it
 * needs, and passes them to Creer for one query class. The constant array pairs each step with a
 * phase and a number, and EtapesRequetesMrvNotation exposes that array. Since some steps use the
 * product of others, the numbers express dependencies as well as a listing order.
 */
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/classes/Requetes_Classe.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/Requetes_Modalite.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_Appreciation.h"
#include "schooldata/notation/Requetes_Brevet.h"
#include "schooldata/notation/Requetes_Bulletin.h"
#include "schooldata/notation/Requetes_Coefficient.h"
#include "schooldata/notation/Requetes_Devoir.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/Requetes_LivretScolaire.h"
#include "schooldata/notation/Requetes_Notation.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvNotation {
  // TRequetesAppreciation keeps these five references for its whole life and owns none of them, so
  // the tables must outlive it. The Table calls are function arguments, whose evaluation order C++
  // leaves open; nothing here may depend on which table is obtained first.
  static void Appreciation(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesAppreciation>(
        AFabrique.Table<TXiAppreciation>(), AFabrique.Table<TXiRelationPeriodeNotationClasse>(),
        AFabrique.Table<TXiBulletin>(), AFabrique.Table<TXiAppreciationAnnuelle>(),
        AFabrique.Table<TXiService>());
  }
  static void Coefficient(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesCoefficient>(AFabrique.Table<TXiService>(),
                                          AFabrique.Table<TXiPeriodeNotation>(),
                                          AFabrique.Table<TXiCoefficientGeneral>());
  }
  // Its product is needed again by ExecutionQCM and LivretScolaire, so the number of this step,
  // 170, has to stay below their 960 and 970.
  static void Devoir(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesDevoir>(AFabrique.Table<TXiDevoir>(), AFabrique.Table<TXiNoteDEleve>(),
                                     AFabrique.Table<TXiRelationPeriodeNotationClasse>(),
                                     AFabrique.Table<TXiRelationDevoirService>(),
                                     AFabrique.Table<TXiService>());
  }
  static void Bulletin(TFabriqueRequetesMrv& AFabrique) {
    // The local name hides a difference: this is the pupil query object, obtained through Faite,
    // and not the TXiEleve table. No step in this group creates it, so it has to come from another
    // one.
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    AFabrique.Creer<TRequetesBulletin>(AFabrique.Table<TXiBulletin>(), eleves,
                                       AFabrique.Table<TXiRelationPeriodeNotationClasse>(),
                                       AFabrique.Table<TXiPeriodeNotation>());
  }
  static void Modalite(TFabriqueRequetesMrv& AFabrique) {
    // Bound to a name before the call, so the course table is obtained ahead of the two tables
    // requested inside the argument list.
    auto& cours = AFabrique.Table<TXiCours>();
    AFabrique.Creer<TRequetesModalite>(AFabrique.Table<TXiModalite>(), cours,
                                       AFabrique.Table<TXiModaliteGEP>());
  }
  static void Classe(TFabriqueRequetesMrv& AFabrique) {
    // The year parameters, the classes and the place queries are obtained in this fixed order,
    // before the two period tables named in the call.
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& classes = AFabrique.Table<TXiClasse>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    AFabrique.Creer<TRequetesClasse>(annee, classes, AFabrique.Table<TXiPeriodeNotation>(),
                                     AFabrique.Table<TXiRelationPeriodeNotationClasse>(), places);
  }
  static void Brevet(TFabriqueRequetesMrv& AFabrique) {
    // The order of fetching is not the order of passing: annee and matieres are obtained first but
    // go in as the third and fourth arguments. Keep the two orders apart when adding a dependency.
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& servicesNotation = AFabrique.Faite<TRequetesServiceNotation>();
    AFabrique.Creer<TRequetesBrevet>(AFabrique.Table<TXiRelationMetaMatiereEleve>(),
                                     servicesNotation, annee, matieres,
                                     AFabrique.Table<TXiService>());
  }
  // Takes six tables and three query objects. Of the latter, TRequetesDevoir is built by the
  // Devoir step above, while the service and cahier de texte queries are created by none of the
  // steps here.
  static void ExecutionQCM(TFabriqueRequetesMrv& AFabrique) {
    auto& requetesDevoirs = AFabrique.Faite<TRequetesDevoir>();
    auto& servicesNotation = AFabrique.Faite<TRequetesServiceNotation>();
    auto& cahiersDeTexte = AFabrique.Faite<TRequetesCahierDeTexte>();
    AFabrique.Creer<TRequetesExecutionQCM>(
        AFabrique.Table<TXiDevoir>(), AFabrique.Table<TXiTravailAFaire>(),
        AFabrique.Table<TXiRelationCahierDeTexteElement>(), AFabrique.Table<TXiExecutionQCM>(),
        AFabrique.Table<TXiQCM>(), AFabrique.Table<TXiRelationExecutionQCMRepondant>(),
        servicesNotation, requetesDevoirs, cahiersDeTexte);
  }
  static void LivretScolaire(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& classes = AFabrique.Table<TXiClasse>();
    auto& configuration = AFabrique.Parametres<TParametresConfiguration>();
    // Ends up in RequetesEleve; the similarly named Eleves field receives the TXiEleve table
    // instead.
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    auto& requetesGroupes = AFabrique.Faite<TRequetesGroupe>();
    auto& servicesNotation = AFabrique.Faite<TRequetesServiceNotation>();
    // With nineteen sources the constructor takes one structure in place of a long argument list.
    // Designated initialisers must follow the declaration order of the fields in
    // TSourcesLivretScolaire, so a new source goes at the matching place. Unlike function
    // arguments, they are evaluated from first to last. The last two fields need the products of
    // the Appreciation and Devoir steps.
    AFabrique.Creer<TRequetesLivretScolaire>(TSourcesLivretScolaire{
        .Enseignements = AFabrique.Table<TXiEnseignementLivretScolaire>(),
        .Correspondances = AFabrique.Table<TXiCorrespondanceLivretScolaire>(),
        .Items = AFabrique.Table<TXiItemLivretScolaire>(),
        .Evaluations = AFabrique.Table<TXiEvaluationLivretScolaire>(),
        .AppreciationsAnnuelles = AFabrique.Table<TXiAppreciationAnnuelle>(),
        .Eleves = AFabrique.Table<TXiEleve>(),
        .Classes = classes,
        .Niveaux = AFabrique.Table<TXiNiveau>(),
        .MetaMatieres = AFabrique.Table<TXiMetaMatiere>(),
        .Services = AFabrique.Table<TXiService>(),
        .PeriodesNotation = AFabrique.Table<TXiPeriodeNotation>(),
        .Annee = annee,
        .Configuration = configuration,
        .Impression = AFabrique.Parametres<TParametresImpression>(),
        .RequetesEleve = eleves,
        .RequetesGroupe = requetesGroupes,
        .ServicesNotation = servicesNotation,
        .Appreciations = AFabrique.Faite<TRequetesAppreciation>(),
        .Devoirs = AFabrique.Faite<TRequetesDevoir>()});
  }
  // Relies on the pupil and service queries, neither of which is built by a step of this group;
  // the other inputs are the year parameters and four tables.
  static void Notation(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    auto& servicesNotation = AFabrique.Faite<TRequetesServiceNotation>();
    AFabrique.Creer<TRequetesNotation>(annee, eleves, servicesNotation,
                                       AFabrique.Table<TXiRelationGroupeComposante>(),
                                       AFabrique.Table<TXiService>(), AFabrique.Table<TXiDevoir>(),
                                       AFabrique.Table<TXiNoteDEleve>());
  }
};

// Rows stand in ascending number. A step that calls Faite needs a higher number than the step
// creating that object: LivretScolaire at 970 uses the products of 20 and 170. Gaps between
// numbers leave room to insert a step without renumbering.
constexpr TEtapeRequetesMrv kEtapesRequetesMrvNotation[] = {
    {TPhaseRequetesMrv::Requetes, 20, &TEtapesRequetesMrvNotation::Appreciation},
    {TPhaseRequetesMrv::Requetes, 100, &TEtapesRequetesMrvNotation::Coefficient},
    {TPhaseRequetesMrv::Requetes, 170, &TEtapesRequetesMrvNotation::Devoir},
    {TPhaseRequetesMrv::Requetes, 220, &TEtapesRequetesMrvNotation::Bulletin},
    {TPhaseRequetesMrv::Requetes, 330, &TEtapesRequetesMrvNotation::Modalite},
    {TPhaseRequetesMrv::Requetes, 420, &TEtapesRequetesMrvNotation::Classe},
    {TPhaseRequetesMrv::Requetes, 890, &TEtapesRequetesMrvNotation::Brevet},
    {TPhaseRequetesMrv::Requetes, 960, &TEtapesRequetesMrvNotation::ExecutionQCM},
    {TPhaseRequetesMrv::Requetes, 970, &TEtapesRequetesMrvNotation::LivretScolaire},
    {TPhaseRequetesMrv::Requetes, 980, &TEtapesRequetesMrvNotation::Notation},
};

}  // namespace

// The span refers to a constant array with static storage, so it stays valid for the whole run and
// the caller has nothing to free.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvNotation() {
  return kEtapesRequetesMrvNotation;
}

}  // namespace calvane

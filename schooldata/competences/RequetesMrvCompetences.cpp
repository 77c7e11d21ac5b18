/*
 * Builds the query objects for subjects, competences, grading services and authorisations, and
 * lists the steps that build them. A step receives a TFabriqueRequetesMrv, gathers tables,
 * parameters and query objects already made from it, then hands them to Creer. The steps keep
 * nothing themselves: the factory is what they share, so a query object made by one step reaches a
 * later one through Faite. Order therefore matters: ServiceNotation comes before CompetenceEleve
 * and Autorisation, and Autorisation before Competence. EtapesRequetesMrvCompetences hands out the
 * table of steps with their phase and number.
 */
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/Requetes_Competence.h"
#include "schooldata/competences/Requetes_CompetenceEleve.h"
#include "schooldata/competences/Requetes_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/Requetes_SousItem.h"
#include "schooldata/competences/Requetes_SousItemEleve.h"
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
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/Requetes_Matiere.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationClasseMEF.h"
#include "schooldata/niveaux/TableMrv_RelationDivisionMEFGEP.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEFGEP.h"
#include "schooldata/notation/Requetes_Coefficient.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresBrevet.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"
#include "schooldata/tables/LiensTablesExterieures.h"

namespace calvane {

namespace {

// Holds static functions only, so a step is a plain function pointer that the constexpr table
// below can store, with no object behind it. The steps bind what the factory returns with auto&;
// plain auto would ask for a copy of the table or query object instead of using the one the
// factory returned.
struct TEtapesRequetesMrvCompetences {
  // Calls Table and TableDeBaseParNomClasse but not Faite, so it waits for no other query object
  // and can stand first in the table of steps.
  static void Matiere(TFabriqueRequetesMrv& AFabrique) {
    auto& cours = AFabrique.Table<TXiCours>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& classes = AFabrique.Table<TXiClasse>();
    // Tables arrive in two ways here. Table<T> names a type, so a misspelt one fails to compile;
    // TableDeBaseParNomClasse is given the class name as a string, so renaming a class such as
    // TXiQCM means changing its string too, and the compiler will not point it out. Services and
    // Historiques are passed by address, the other Table results without one.
    AFabrique.Creer<TRequetesMatiere>(TTablesRequetesMatiere{
        .Matieres = matieres,
        .SousMatieres = AFabrique.Table<TXiSousMatiere>(),
        .Services = &AFabrique.Table<TXiService>(),
        .Cours = cours,
        .MatieresEleve = TableDeBaseParNomClasse(AFabrique.Base(), "TXiRelationMatiereEleve"),
        .Historiques = &AFabrique.Table<TXiHistorique>(),
        .Evaluations = TableDeBaseParNomClasse(AFabrique.Base(), "TXiEvaluation"),
        .HistoriquesEvaluation =
            TableDeBaseParNomClasse(AFabrique.Base(), "TXiEvaluationHistorique"),
        .Classes = classes,
        .RelationsClasseMEF = TableDeBaseParNomClasse(AFabrique.Base(), "TXiRelationClasseMEF"),
        .RelationsMatiereMEF = TableDeBaseParNomClasse(AFabrique.Base(), "TXiRelationMatiereMEF"),
        .RelationsMatiereMatiereGEP = AFabrique.Table<TXiRelationMatiereMatiereGEP>(),
        .RelationsDivisionMEFGEP =
            TableDeBaseParNomClasse(AFabrique.Base(), "TXiRelationDivisionMEFGEP"),
        .RelationsMatiereMEFGEP =
            TableDeBaseParNomClasse(AFabrique.Base(), "TXiRelationMatiereMEFGEP"),
        .QCM = TableDeBaseParNomClasse(AFabrique.Base(), "TXiQCM")});
  }
  // Takes tables only, nothing from Faite, so it has no tie to the result of another step.
  static void RelationElevePilierDeCompetence(TFabriqueRequetesMrv& AFabrique) {
    // The nine arguments go by position and must keep the order
    // TRequetesRelationElevePilierDeCompetence expects. C++ leaves open the order in which
    // function arguments are evaluated, so none of these Table calls may rely on another having
    // run first.
    AFabrique.Creer<TRequetesRelationElevePilierDeCompetence>(
        AFabrique.Table<TXiRelationElevePilierDeCompetence>(),
        AFabrique.Table<TXiRelationPalierPilierDeCompetence>(),
        AFabrique.Table<TXiRelationEleveSousItem>(), AFabrique.Table<TXiRelationEleveCompetence>(),
        AFabrique.Table<TXiRelationEvaluationSousItem>(), AFabrique.Table<TXiSousItem>(),
        AFabrique.Table<TXiCompetence>(), AFabrique.Table<TXiRelationEleveElementPilier>(),
        AFabrique.Table<TXiElementPilierDeCompetence>());
  }
  // Works from five tables, the palier first and the pilier last. Like the step before it, it asks
  // for no query object.
  static void SousItem(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesSousItem>(
        AFabrique.Table<TXiPalier>(), AFabrique.Table<TXiCompetence>(),
        AFabrique.Table<TXiElementPilierDeCompetence>(), AFabrique.Table<TXiSousItem>(),
        AFabrique.Table<TXiPilierDeCompetence>());
  }
  // Comes right after SousItem but does not fetch its result: it receives TXiSousItem, the table,
  // and not TRequetesSousItem, the query object.
  static void SousItemEleve(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesSousItemEleve>(AFabrique.Table<TXiRelationEleveSousItem>(),
                                            AFabrique.Table<TXiElementPilierDeCompetence>(),
                                            AFabrique.Table<TXiCompetence>(),
                                            AFabrique.Table<TXiSousItem>());
  }
  // Fetches TRequetesCoefficient, TRequetesEleve and TRequetesGroupe with Faite, so the three must
  // have been created before it runs. Its own result is fetched in turn by CompetenceEleve and
  // Autorisation, so it has to stay ahead of both.
  static void ServiceNotation(TFabriqueRequetesMrv& AFabrique) {
    // These locals are fetched one after the other before the braces below, whose entries are
    // evaluated left to right. The order of the calls to the factory is thus the order of the
    // text, unlike in the steps that pass a plain list of arguments.
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& classes = AFabrique.Table<TXiClasse>();
    auto& coefficients = AFabrique.Faite<TRequetesCoefficient>();
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    auto& requetesGroupes = AFabrique.Faite<TRequetesGroupe>();
    // Two fields concern pupils: Eleves receives the query object TRequetesEleve, while
    // TableEleves receives the table TXiEleve. In TSourcesCompetenceEleve the same name Eleves
    // stands for the table. Groupes and Coefficients are query objects too, whereas
    // CoefficientsGeneraux is a table. Designated initialisers must follow the order in which the
    // struct declares its fields, so a new source has to go at the matching place in both.
    AFabrique.Creer<TRequetesServiceNotation>(TSourcesServiceNotation{
        .Annee = annee,
        .Brevet = AFabrique.Parametres<TParametresBrevet>(),
        .Services = AFabrique.Table<TXiService>(),
        .PeriodesServices = AFabrique.Table<TXiRelationPeriodeNotationService>(),
        .Eleves = eleves,
        .Periodes = AFabrique.Table<TXiPeriodeNotation>(),
        .CoefficientsGeneraux = AFabrique.Table<TXiCoefficientGeneral>(),
        .Coefficients = coefficients,
        .Devoirs = AFabrique.Table<TXiDevoir>(),
        .DevoirsServices = AFabrique.Table<TXiRelationDevoirService>(),
        .Classes = classes,
        .Groupes = requetesGroupes,
        .Bonus = AFabrique.Table<TXiRelationEleveService>(),
        .MetaMatieres = AFabrique.Table<TXiMetaMatiere>(),
        .PeriodesClasses = AFabrique.Table<TXiRelationPeriodeNotationClasse>(),
        .Notes = AFabrique.Table<TXiNoteDEleve>(),
        .Matieres = matieres,
        .Niveaux = AFabrique.Table<TXiNiveau>(),
        .NiveauxPeriodes = AFabrique.Table<TXiRelationNiveauPeriodeNotation>(),
        .TableEleves = AFabrique.Table<TXiEleve>(),
        .MetaMatieresEleves = AFabrique.Table<TXiRelationMetaMatiereEleve>(),
        .SousMatieres = AFabrique.Table<TXiSousMatiere>(),
        .Examens = AFabrique.Table<TXiExamenScolaire>(),
        .NiveauxMetaMatieres = AFabrique.Table<TXiRelationNiveauMetaMatiere>(),
        .ProfesseursMetaMatieres = AFabrique.Table<TXiRelationProfMetaMatiere>(),
        .Evaluations = AFabrique.Table<TXiEvaluation>(),
        .EvaluationsEleves = AFabrique.Table<TXiRelationEvaluationEleve>(),
        .Appreciations = AFabrique.Table<TXiAppreciation>(),
        .AppreciationsAnnuelles = AFabrique.Table<TXiAppreciationAnnuelle>()});
  }
  // Needs ServiceNotation to have run, since it fetches TRequetesServiceNotation, along with the
  // query objects for pupils and groups.
  static void CompetenceEleve(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& composantes = AFabrique.Table<TXiRelationGroupeComposante>();
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    auto& requetesGroupes = AFabrique.Faite<TRequetesGroupe>();
    auto& servicesNotation = AFabrique.Faite<TRequetesServiceNotation>();
    // Several fields are close in name. Eleves is the table and RequetesEleve the query object;
    // Services is the table and ServicesNotation the query object. NiveauxEleves is
    // TXiRelationEvaluationEleve, the same table that TSourcesServiceNotation receives as
    // EvaluationsEleves.
    AFabrique.Creer<TRequetesCompetenceEleve>(TSourcesCompetenceEleve{
        .Annee = annee,
        .NiveauxDAcquisition = AFabrique.Table<TXiNiveauDAcquisition>(),
        .Paliers = AFabrique.Table<TXiPalier>(),
        .Piliers = AFabrique.Table<TXiPilierDeCompetence>(),
        .Matieres = matieres,
        .Eleves = AFabrique.Table<TXiEleve>(),
        .RequetesEleve = eleves,
        .RequetesGroupe = requetesGroupes,
        .Composantes = composantes,
        .ElevesPiliers = AFabrique.Table<TXiRelationElevePilierDeCompetence>(),
        .ElevesCompetences = AFabrique.Table<TXiRelationEleveCompetence>(),
        .ElevesElements = AFabrique.Table<TXiRelationEleveElementPilier>(),
        .ElevesSousItems = AFabrique.Table<TXiRelationEleveSousItem>(),
        .Evaluations = AFabrique.Table<TXiEvaluation>(),
        .RelationsEvaluations = AFabrique.Table<TXiRelationEvaluationSousItem>(),
        .NiveauxEleves = AFabrique.Table<TXiRelationEvaluationEleve>(),
        .InfosBrevet = AFabrique.Table<TXiInfosBrevetEleve>(),
        .Services = AFabrique.Table<TXiService>(),
        .ServicesNotation = servicesNotation});
  }
  // Sits between two dependencies: it fetches the TRequetesServiceNotation created at 880, and the
  // TRequetesAutorisation it creates is fetched at 950. The query objects for groups and teaching
  // teams must exist by then as well.
  static void Autorisation(TFabriqueRequetesMrv& AFabrique) {
    auto& professeurs = AFabrique.Table<TXiProfesseur>();
    auto& composantes = AFabrique.Table<TXiRelationGroupeComposante>();
    auto& requetesGroupes = AFabrique.Faite<TRequetesGroupe>();
    auto& servicesNotation = AFabrique.Faite<TRequetesServiceNotation>();
    auto& equipes = AFabrique.Faite<TRequetesEquipePedagogique>();
    // TSourcesDroitsComplementaires is filled by position, without field names, so its ten entries
    // must stay in the order the struct declares them. The last three are addresses. They are
    // taken from references to objects the factory returned, so they do not point at locals that
    // end with this function.
    AFabrique.Creer<TRequetesAutorisation>(
        AFabrique.Table<TXiAutorisationProfesseur>(), professeurs,
        TSourcesDroitsComplementaires{
            AFabrique.Parametres<TParametresConfiguration>(),
            AFabrique.Table<TXiAutorisationPersonnel>(), AFabrique.Table<TXiPersonnel>(),
            AFabrique.Table<TXiPilierDeCompetence>(), AFabrique.Table<TXiService>(),
            AFabrique.Table<TXiRelationClassePP>(), composantes, &requetesGroupes, &equipes,
            &servicesNotation});
  }
  // Ends the chain 880, 920, 950: it needs the result of Autorisation, which itself needs
  // ServiceNotation. It does not fetch TRequetesServiceNotation directly.
  static void Competence(TFabriqueRequetesMrv& AFabrique) {
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    auto& requetesGroupes = AFabrique.Faite<TRequetesGroupe>();
    // Evaluations and EvaluationsHistoriques are separate tables, while the single
    // RelationsEvaluations serves both: TRequetesCompetence tells them apart by passing
    // tGE_Evaluation or tGE_EvaluationHistorique. Niveaux is TXiNiveau, but NiveauxEleves is
    // TXiRelationEvaluationEleve. Autorisations is fetched inside the braces, not through a local,
    // so this step's dependency on Autorisation shows only in the last entry.
    AFabrique.Creer<TRequetesCompetence>(
        TSourcesCompetence{.Paliers = AFabrique.Table<TXiPalier>(),
                           .Piliers = AFabrique.Table<TXiPilierDeCompetence>(),
                           .PaliersPiliers = AFabrique.Table<TXiRelationPalierPilierDeCompetence>(),
                           .ClassesPiliers = AFabrique.Table<TXiRelationClassePilierDeCompetence>(),
                           .Evaluations = AFabrique.Table<TXiEvaluation>(),
                           .EvaluationsHistoriques = AFabrique.Table<TXiEvaluationHistorique>(),
                           .RelationsEvaluations = AFabrique.Table<TXiRelationEvaluationSousItem>(),
                           .Services = AFabrique.Table<TXiService>(),
                           .Matieres = matieres,
                           .MetaMatieres = AFabrique.Table<TXiMetaMatiere>(),
                           .RequetesEleve = eleves,
                           .RequetesGroupe = requetesGroupes,
                           .PersonnelsRessources = AFabrique.Table<TXiRelationPersonnelRessource>(),
                           .ElevesPiliers = AFabrique.Table<TXiRelationElevePilierDeCompetence>(),
                           .Niveaux = AFabrique.Table<TXiNiveau>(),
                           .Competences = AFabrique.Table<TXiCompetence>(),
                           .SousItems = AFabrique.Table<TXiSousItem>(),
                           .NiveauxEleves = AFabrique.Table<TXiRelationEvaluationEleve>(),
                           .ProfsPrincipaux = AFabrique.Table<TXiRelationClassePP>(),
                           .Autorisations = AFabrique.Faite<TRequetesAutorisation>()});
  }
};

// An entry holds a phase, a number and a function. The numbers rise down the table and leave gaps,
// so a step can be placed between two others without renumbering. A step that calls Faite must
// keep a higher number than the one that creates what it asks for: 880 creates
// TRequetesServiceNotation, fetched at 900 and 920, and 920 creates TRequetesAutorisation, fetched
// at 950. The steps at 300, 510, 700 and 710 call no Faite.
constexpr TEtapeRequetesMrv kEtapesRequetesMrvCompetences[] = {
    {TPhaseRequetesMrv::Requetes, 300, &TEtapesRequetesMrvCompetences::Matiere},
    {TPhaseRequetesMrv::Requetes, 510,
     &TEtapesRequetesMrvCompetences::RelationElevePilierDeCompetence},
    {TPhaseRequetesMrv::Requetes, 700, &TEtapesRequetesMrvCompetences::SousItem},
    {TPhaseRequetesMrv::Requetes, 710, &TEtapesRequetesMrvCompetences::SousItemEleve},
    {TPhaseRequetesMrv::Requetes, 880, &TEtapesRequetesMrvCompetences::ServiceNotation},
    {TPhaseRequetesMrv::Requetes, 900, &TEtapesRequetesMrvCompetences::CompetenceEleve},
    {TPhaseRequetesMrv::Requetes, 920, &TEtapesRequetesMrvCompetences::Autorisation},
    {TPhaseRequetesMrv::Requetes, 950, &TEtapesRequetesMrvCompetences::Competence},
};

}  // namespace

// The span points into an array with static storage, so it stays valid for the whole run and the
// caller has nothing to free. Its length comes from the array, so a new entry there is handed out
// with no change here.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvCompetences() {
  return kEtapesRequetesMrvCompetences;
}

}  // namespace calvane

/*
 * Creates the display formatters, the TRequetesVisu types, through small steps that work on a
 * factory. Each static method of TEtapesRequetesMrvVisu takes tables, parameters and request
 * objects from the TFabriqueRequetesMrv it receives and passes them to Creer with the formatter
 * type to make. The array at the end gives each step a rank, and EtapesRequetesMrvVisu hands that
 * array out as a span. Steps share nothing but the factory: what one creates, another fetches with
 * Faite. The ranks therefore place a formatter ahead of those built on it, as Pays at 310 comes
 * ahead of Coordonnees at 320.
 */
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/Requetes_AbsenceRepas.h"
#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/absences/Requetes_Retard.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/calendrier/Requetes_JourFerie.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/Requetes_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/courriers/RequetesCP_Message.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/cours/Requetes_Contraintes.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/eleves/Requetes_DossierMedicalEleve.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/Requetes_PassageInfirmerie.h"
#include "schooldata/eleves/Requetes_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/entreprises/TableMrv_RelationEntrepriseMetier.h"
#include "schooldata/entreprises/TableMrv_SiegeSocial.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/etablissements/Requetes_Etablissement.h"
#include "schooldata/etablissements/Requetes_EtablissementBase.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/familles/TableMrv_SousFamille.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/niveaux/Requetes_Niveau.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_LivretScolaire.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/orientation/TableMrv_Metier.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/TableMrv_LienParente.h"
#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_Situation.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/stages/Requetes_SessionDeStage.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"
#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/viescolaire/Requetes_Dispense.h"
#include "schooldata/viescolaire/Requetes_ElementDossier.h"
#include "schooldata/viescolaire/Requetes_Punition.h"
#include "schooldata/viescolaire/Requetes_Sanction.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_HoraireSession.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "schooldata/visu/AdresseIndividuVisu.h"
#include "schooldata/visu/RequetesVisu_AbsenceEleve.h"
#include "schooldata/visu/RequetesVisu_AbsenceInternat.h"
#include "schooldata/visu/RequetesVisu_AbsenceRepas.h"
#include "schooldata/visu/RequetesVisu_AbsenceRessource.h"
#include "schooldata/visu/RequetesVisu_Authentifiant.h"
#include "schooldata/visu/RequetesVisu_AuthentifiantMaitreDeStage.h"
#include "schooldata/visu/RequetesVisu_AuthentifiantResponsable.h"
#include "schooldata/visu/RequetesVisu_CahierDeTexte.h"
#include "schooldata/visu/RequetesVisu_Civilite.h"
#include "schooldata/visu/RequetesVisu_Classe.h"
#include "schooldata/visu/RequetesVisu_ClassePrev.h"
#include "schooldata/visu/RequetesVisu_Communication.h"
#include "schooldata/visu/RequetesVisu_Competence.h"
#include "schooldata/visu/RequetesVisu_ConseilDeClasse.h"
#include "schooldata/visu/RequetesVisu_ContrainteMatiereClasse.h"
#include "schooldata/visu/RequetesVisu_ConvocationVieScolaire.h"
#include "schooldata/visu/RequetesVisu_Coordonnees.h"
#include "schooldata/visu/RequetesVisu_Cours.h"
#include "schooldata/visu/RequetesVisu_CoursPrevisionnel.h"
#include "schooldata/visu/RequetesVisu_Departement.h"
#include "schooldata/visu/RequetesVisu_Devoir.h"
#include "schooldata/visu/RequetesVisu_Dispense.h"
#include "schooldata/visu/RequetesVisu_DomaineProfessionnel.h"
#include "schooldata/visu/RequetesVisu_Dossier.h"
#include "schooldata/visu/RequetesVisu_DossierMedicalEleve.h"
#include "schooldata/visu/RequetesVisu_ElementDossier.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_EleveHistorique.h"
#include "schooldata/visu/RequetesVisu_Entreprise.h"
#include "schooldata/visu/RequetesVisu_Etablissement.h"
#include "schooldata/visu/RequetesVisu_EtablissementBase.h"
#include "schooldata/visu/RequetesVisu_EtiquetteCours.h"
#include "schooldata/visu/RequetesVisu_Evaluation.h"
#include "schooldata/visu/RequetesVisu_ExecutionQCM.h"
#include "schooldata/visu/RequetesVisu_Famille.h"
#include "schooldata/visu/RequetesVisu_Groupe.h"
#include "schooldata/visu/RequetesVisu_GroupeGEP.h"
#include "schooldata/visu/RequetesVisu_HoraireSession.h"
#include "schooldata/visu/RequetesVisu_InfosBrevetEleve.h"
#include "schooldata/visu/RequetesVisu_InspecteurPedagogique.h"
#include "schooldata/visu/RequetesVisu_Jour.h"
#include "schooldata/visu/RequetesVisu_LienParente.h"
#include "schooldata/visu/RequetesVisu_LivretScolaire.h"
#include "schooldata/visu/RequetesVisu_MEF.h"
#include "schooldata/visu/RequetesVisu_MaitreDeStage.h"
#include "schooldata/visu/RequetesVisu_Metier.h"
#include "schooldata/visu/RequetesVisu_Niveau.h"
#include "schooldata/visu/RequetesVisu_Option.h"
#include "schooldata/visu/RequetesVisu_PassageInfirmerie.h"
#include "schooldata/visu/RequetesVisu_Pays.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/RequetesVisu_PersonnelHistorique.h"
#include "schooldata/visu/RequetesVisu_Places.h"
#include "schooldata/visu/RequetesVisu_PrecisionDroit.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/RequetesVisu_ProfesseurHistorique.h"
#include "schooldata/visu/RequetesVisu_Profession.h"
#include "schooldata/visu/RequetesVisu_Profils.h"
#include "schooldata/visu/RequetesVisu_PublicationSurInternet.h"
#include "schooldata/visu/RequetesVisu_Punition.h"
#include "schooldata/visu/RequetesVisu_QCM.h"
#include "schooldata/visu/RequetesVisu_Regimes.h"
#include "schooldata/visu/RequetesVisu_RelationEleveResponsable.h"
#include "schooldata/visu/RequetesVisu_Rencontre.h"
#include "schooldata/visu/RequetesVisu_Responsable.h"
#include "schooldata/visu/RequetesVisu_ResponsableEntreprise.h"
#include "schooldata/visu/RequetesVisu_Ressource.h"
#include "schooldata/visu/RequetesVisu_RessourceEx.h"
#include "schooldata/visu/RequetesVisu_Retard.h"
#include "schooldata/visu/RequetesVisu_Sanction.h"
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"
#include "schooldata/visu/RequetesVisu_SessionConseil.h"
#include "schooldata/visu/RequetesVisu_SiegeSocial.h"
#include "schooldata/visu/RequetesVisu_Situation.h"
#include "schooldata/visu/RequetesVisu_Stage.h"
#include "schooldata/visu/RequetesVisu_Ville.h"

namespace calvane {

namespace {

// The steps are static so that the array below can hold them as plain function pointers; the
// struct has no fields and a step keeps nothing between calls. Writing a method here is not enough
// to have its formatter made: the method also needs a row in kEtapesRequetesMrvVisu, with a rank
// above those of the formatters it fetches.
struct TEtapesRequetesMrvVisu {
  // TRequetesPlaces is not created by a step of this struct, so the ranks here say nothing about
  // when it is made. They order the TRequetesVisu types among themselves.
  static void VisuAbsenceInternat(TFabriqueRequetesMrv& AFabrique) {
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    AFabrique.Creer<TRequetesVisuAbsenceInternat>(AFabrique.Table<TXiAbsenceInternat>(), places);
  }
  // Uses two accessors of the factory for request objects, Faite for the places and Requetes for
  // the meal absences. They are not to be swapped blindly: VisuEleve passes what Faite gives by
  // address and what Requetes gives as it is, so check what the receiving parameter takes first.
  static void VisuAbsenceRepas(TFabriqueRequetesMrv& AFabrique) {
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    AFabrique.Creer<TRequetesVisuAbsenceRepas>(AFabrique.Table<TXiAbsenceRepas>(), places,
                                               AFabrique.Requetes<TRequetesAbsenceRepas>());
  }
  // Takes nothing from the factory, and no other step here fetches the result, so rank 30 is bound
  // to no other rank.
  static void VisuAuthentifiant(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuAuthentifiant>();
  }
  // VisuMaitreDeStage fetches this formatter, which ties rank 40 to stay under that step's 670.
  static void VisuAuthentifiantMaitreDeStage(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuAuthentifiantMaitreDeStage>(
        AFabrique.Faite<TRequetesAuthentifiantMaitreDeStage>());
  }
  // Same shape as the step before it, but with the request object for the Responsable accounts. No
  // step here fetches this one, so its rank can move freely.
  static void VisuAuthentifiantResponsable(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuAuthentifiantResponsable>(
        AFabrique.Faite<TRequetesAuthentifiantResponsable>());
  }
  // Nine later steps fetch this formatter for the people they write: inspectors, staff, teachers,
  // guardians, company contacts, tutors and pupils, with the historical staff and teachers. The
  // first of them is VisuInspecteurPedagogique at 330, so rank 70 may not go past that.
  static void VisuCivilite(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuCivilite>(AFabrique.Table<TXiCivilite>());
  }
  static void VisuContrainteMatiereClasse(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuContrainteMatiereClasse>(
        AFabrique.Table<TXiContrainteMatiereClasse>());
  }
  static void VisuCoursPrevisionnel(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuCoursPrevisionnel>(AFabrique.Table<TXiCoursPrevisionnel>());
  }
  // VisuVille reads the department table itself and not this formatter, so ranks 100 and 700 do
  // not depend on each other.
  static void VisuDepartement(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuDepartement>(AFabrique.Table<TXiDepartement>());
  }
  // Fetched by VisuEntreprise, so it has to come before rank 660.
  static void VisuDomaineProfessionnel(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuDomaineProfessionnel>(AFabrique.Table<TXiDomaineProfessionnel>());
  }
  // The file table goes first and the table of file subjects second. VisuConvocationVieScolaire
  // and VisuStage ask for the same subject table directly, so they have no need of this formatter.
  static void VisuDossier(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuDossier>(AFabrique.Table<TXiDossier>(),
                                          AFabrique.Table<TXiObjetDossier>());
  }
  // The pupil table is passed here and not the pupil formatter. That matters for the order:
  // VisuEleve has rank 710 and this step 130, so fetching the formatter instead would mean moving
  // this row down.
  static void VisuDossierMedicalEleve(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuDossierMedicalEleve>(
        AFabrique.Table<TXiDossierMedical>(), AFabrique.Table<TXiEleve>(),
        AFabrique.Faite<TRequetesDossierMedicalEleve>(), AFabrique.Table<TXiInfoMedicale>());
  }
  // Works on the historical pupil table alone. It does not build on VisuEleve, which reads
  // TXiEleve, and this is why it can stand at 140, far ahead of 710.
  static void VisuEleveHistorique(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuEleveHistorique>(AFabrique.Table<TXiEleveHistorique>());
  }
  // Pairs a table with the request object for the same subject. The step after it does so for
  // EtablissementBase with its own table and request types, and neither of the two takes anything
  // from the other.
  static void VisuEtablissement(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuEtablissement>(AFabrique.Table<TXiEtablissement>(),
                                                AFabrique.Faite<TRequetesEtablissement>());
  }
  static void VisuEtablissementBase(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuEtablissementBase>(AFabrique.Table<TXiEtablissementBase>(),
                                                    AFabrique.Faite<TRequetesEtablissementBase>());
  }
  static void VisuExecutionQCM(TFabriqueRequetesMrv& AFabrique) {
    // A lookup in a statement of its own is finished before the call below starts. C++ leaves the
    // order of the arguments within one call unspecified, so lookups written there must not count
    // on running in the order they are read. The table is used here and not the QCM formatter,
    // which has rank 480 against 170 for this step.
    auto& qcm = AFabrique.Table<TXiQCM>();
    AFabrique.Creer<TRequetesVisuExecutionQCM>(qcm, AFabrique.Table<TXiExecutionQCM>());
  }
  // The three tables are passed by position: families, then subfamilies, then the relation between
  // families and their members' rows. The parameter order of the constructor fixes this order.
  static void VisuFamille(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuFamille>(AFabrique.Table<TXiFamille>(),
                                          AFabrique.Table<TXiSousFamille>(),
                                          AFabrique.Table<TXiRelationFamille>());
  }
  // VisuServiceNotation at 590 and VisuEvaluation at 620 fetch this formatter. The steps for
  // resources, lessons and the class diary take the group table instead and so do not depend on
  // rank 190.
  static void VisuGroupe(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuGroupe>(AFabrique.Table<TXiGroupe>());
  }
  // Built on TXiGroupeGEP, a different table from the TXiGroupe of the step before. The two
  // formatters are separate types, and the steps that fetch a group formatter want the other one.
  static void VisuGroupeGEP(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuGroupeGEP>(AFabrique.Table<TXiGroupeGEP>());
  }
  // Fetched by VisuConseilDeClasse in the very next row and by VisuSessionConseil at 640. Ranks
  // 210 and 220 therefore cannot change places.
  static void VisuHoraireSession(TFabriqueRequetesMrv& AFabrique) {
    auto& horairesSession = AFabrique.Table<TXiHoraireSession>();
    AFabrique.Creer<TRequetesVisuHoraireSession>(horairesSession);
  }
  // Among the display formatters it fetches only the one for session times, made at 210. Sessions,
  // lessons and subjects come in as tables, so the step can run at 220, long before the formatters
  // for sessions at 640 and lessons at 560.
  static void VisuConseilDeClasse(TFabriqueRequetesMrv& AFabrique) {
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& visuHorairesSession = AFabrique.Faite<TRequetesVisuHoraireSession>();
    // Designated initialisers have to follow the order in which the struct declares its fields, so
    // these entries cannot be sorted at will. A field left out does not stop the build unless it
    // is a reference or otherwise needs a value: it takes its default. Check the whole list when
    // the struct gains a field. The same holds for the other source structs filled in below.
    AFabrique.Creer<TRequetesVisuConseilDeClasse>(
        TSourcesVisuConseilDeClasse{.Conseils = AFabrique.Table<TXiConseilDeClasse>(),
                                    .Grille = grille,
                                    .VisuHorairesSession = visuHorairesSession,
                                    .RequetesConseils = AFabrique.Faite<TRequetesConseils>(),
                                    .RequetesSessions = AFabrique.Faite<TRequetesSessionsConseil>(),
                                    .Matieres = matieres,
                                    .Sessions = AFabrique.Table<TXiSessionConseil>(),
                                    .Cours = AFabrique.Table<TXiCours>()});
  }
  // Needs only the grid parameters, no table. VisuPlaces takes the result, so rank 230 has to stay
  // under 370.
  static void VisuJour(TFabriqueRequetesMrv& AFabrique) {
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    AFabrique.Creer<TRequetesVisuJour>(grille);
  }
  // VisuRelationEleveResponsable, which deals with pupils and guardians, does not fetch this
  // formatter, so ranks 240 and 520 are independent.
  static void VisuLienParente(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuLienParente>(AFabrique.Table<TXiLienParente>());
  }
  // Takes no display formatter at all: the MEF, services and meta-subjects come in as tables. That
  // lets it stand at 250, just ahead of the MEF formatter at 260 and well ahead of the service
  // formatter at 590.
  static void VisuLivretScolaire(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuLivretScolaire>(TSourcesVisuLivretScolaire{
        .RequetesLivret = AFabrique.Requetes<TRequetesLivretScolaire>(),
        .MEF = AFabrique.Table<TXiMEF>(),
        .Avis = AFabrique.Table<TXiAvisChefDEtablissement>(),
        .Evaluations = AFabrique.Table<TXiEvaluationLivretScolaire>(),
        .Services = AFabrique.Table<TXiService>(),
        .MatieresGEP = AFabrique.Table<TXiRelationMatiereMatiereGEP>(),
        .MetaMatieres = AFabrique.Table<TXiMetaMatiere>(),
        .Correspondances = AFabrique.Table<TXiCorrespondanceLivretScolaire>()});
  }
  // The level table goes in beside the MEF table. VisuClassePrev fetches the formatter made here
  // in the next row; VisuLivretScolaire and VisuEleve read TXiMEF directly and do not wait for it.
  static void VisuMEF(TFabriqueRequetesMrv& AFabrique) {
    auto& niveaux = AFabrique.Table<TXiNiveau>();
    AFabrique.Creer<TRequetesVisuMEF>(AFabrique.Table<TXiMEF>(), niveaux);
  }
  static void VisuClassePrev(TFabriqueRequetesMrv& AFabrique) {
    auto& niveaux = AFabrique.Table<TXiNiveau>();
    // Here mef is the formatter made at rank 260, whereas the fields called MEF in
    // VisuLivretScolaire and VisuEleve receive the table. Rank 270 has to stay after 260 for this
    // line.
    auto& mef = AFabrique.Faite<TRequetesVisuMEF>();
    AFabrique.Creer<TRequetesVisuClassePrev>(AFabrique.Table<TXiClassePrev>(), mef, niveaux);
  }
  // Fetched by VisuEntreprise, which fixes rank 280 under 660.
  static void VisuMetier(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuMetier>(AFabrique.Table<TXiMetier>());
  }
  // The table passed is that of the classes, not that of the levels; the levels come in through
  // TRequetesNiveau. Other steps that deal with levels ask for TXiNiveau and do not fetch this
  // formatter.
  static void VisuNiveau(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuNiveau>(AFabrique.Table<TXiClasse>(),
                                         AFabrique.Faite<TRequetesNiveau>());
  }
  static void VisuOption(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuOption>(AFabrique.Table<TXiOption>());
  }
  // The contact-details formatter is built on this one, and it in turn serves nine other steps.
  // Moving rank 310 past 320 would upset that whole chain.
  static void VisuPays(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuPays>(AFabrique.Table<TXiPays>());
  }
  // Nine steps fetch this formatter, from VisuInspecteurPedagogique at 330 to VisuEleve at 710.
  // Towns come from the table and not from the town formatter, which has rank 700, so the sole
  // display formatter needed beforehand is the one for countries.
  static void VisuCoordonnees(TFabriqueRequetesMrv& AFabrique) {
    auto& pays = AFabrique.Faite<TRequetesVisuPays>();
    AFabrique.Creer<TRequetesVisuCoordonnees>(AFabrique.Faite<TRequetesCoordonnees>(),
                                              AFabrique.Table<TXiVille>(), pays);
  }
  // The first of the steps that hand address sources to a person formatter. It needs both the
  // civility formatter at 70 and the contact-details formatter at 320, and it is the later of
  // these that sets the earliest place for rank 330.
  static void VisuInspecteurPedagogique(TFabriqueRequetesMrv& AFabrique) {
    auto& civilites = AFabrique.Faite<TRequetesVisuCivilite>();
    auto& coordonnees = AFabrique.Faite<TRequetesVisuCoordonnees>();
    // TAdresseIndividuVisu keeps its own copy of this pair of pointers, so the local may go at the
    // end of the step. What they point to must outlive the formatter. Both are set here: with
    // Fiches null the address lines and the postcode would be empty, and with Coordonnees null the
    // town, department and country.
    const TSourcesAdresseVisu adresses{.Fiches = &AFabrique.Table<TXiCoordonnees>(),
                                       .Coordonnees = &coordonnees};
    AFabrique.Creer<TRequetesVisuInspecteurPedagogique>(AFabrique.Table<TXiInspecteurPedagogique>(),
                                                        civilites, adresses);
  }
  // Eight steps fetch this formatter, the first being VisuCommunication in the next row, so 340
  // has to stay between the contact details at 320 and the communications at 350.
  static void VisuPersonnel(TFabriqueRequetesMrv& AFabrique) {
    auto& civilites = AFabrique.Faite<TRequetesVisuCivilite>();
    auto& coordonnees = AFabrique.Faite<TRequetesVisuCoordonnees>();
    const TSourcesAdresseVisu adresses{.Fiches = &AFabrique.Table<TXiCoordonnees>(),
                                       .Coordonnees = &coordonnees};
    // The table of staff functions comes second, ahead of the civilities and the address sources.
    // VisuPersonnelHistorique passes its arguments in the same order but ends before the
    // addresses.
    AFabrique.Creer<TRequetesVisuPersonnel>(AFabrique.Table<TXiPersonnel>(),
                                            AFabrique.Table<TXiFonctionPersonnel>(), civilites,
                                            adresses);
  }
  // Messages come through Requetes and sent letters from their table; the staff formatter of the
  // row before goes last. VisuElementDossier fetches the result at 750.
  static void VisuCommunication(TFabriqueRequetesMrv& AFabrique) {
    auto& personnels = AFabrique.Faite<TRequetesVisuPersonnel>();
    AFabrique.Creer<TRequetesVisuCommunication>(
        AFabrique.Table<TXiCommunication>(), AFabrique.Table<TXiMedia>(),
        AFabrique.Requetes<TRequetesMessage>(), AFabrique.Table<TXiLettreEnvoyee>(), personnels);
  }
  // Passes no address sources, unlike VisuPersonnel, and so needs the civilities at 70 but not the
  // contact details at 320. VisuEvaluation fetches this formatter together with the one for
  // current staff, each as a separate source.
  static void VisuPersonnelHistorique(TFabriqueRequetesMrv& AFabrique) {
    auto& civilites = AFabrique.Faite<TRequetesVisuCivilite>();
    AFabrique.Creer<TRequetesVisuPersonnelHistorique>(AFabrique.Table<TXiPersonnelHistorique>(),
                                                      AFabrique.Table<TXiFonctionPersonnel>(),
                                                      civilites);
  }
  // Combines the day formatter of rank 230 with the place requests, the time labels and the grid.
  // Other steps that deal with places fetch TRequetesPlaces itself and not this formatter, so
  // nothing here has to come after rank 370.
  static void VisuPlaces(TFabriqueRequetesMrv& AFabrique) {
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& jours = AFabrique.Faite<TRequetesVisuJour>();
    auto& libellesHoraires = AFabrique.Table<TXiLibelleHoraire>();
    AFabrique.Creer<TRequetesVisuPlaces>(AFabrique.Faite<TRequetesPlaces>(), libellesHoraires,
                                         grille, jours);
  }
  // The counterpart of VisuPersonnelHistorique for teachers, without a function table. It also
  // leaves out the address sources, and its reader is likewise VisuEvaluation at 620.
  static void VisuProfesseurHistorique(TFabriqueRequetesMrv& AFabrique) {
    auto& civilites = AFabrique.Faite<TRequetesVisuCivilite>();
    AFabrique.Creer<TRequetesVisuProfesseurHistorique>(AFabrique.Table<TXiProfesseurHistorique>(),
                                                       civilites);
  }
  static void VisuProfession(TFabriqueRequetesMrv& AFabrique) {
    // The guardian table is enough here. The guardian formatter is made at 510, after this step's
    // 390, so it could not be fetched in its place without moving the row.
    auto& responsablesTable = AFabrique.Table<TXiResponsable>();
    AFabrique.Creer<TRequetesVisuProfession>(AFabrique.Table<TXiProfession>(), responsablesTable);
  }
  // The source is the table of teacher authorisations. VisuPrecisionDroit asks for that same table
  // on its own account, so it does not depend on this step.
  static void VisuProfils(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuProfils>(AFabrique.Table<TXiAutorisationProfesseur>());
  }
  // Twelve steps fetch this formatter, starting with VisuClasse in the next row, which makes rank
  // 410 one of the most binding in the array. It must come after the civilities at 70 and the
  // contact details at 320. The subject, level of detail on teaching teams and constraints all
  // come from tables, parameters or request objects.
  static void VisuProfesseur(TFabriqueRequetesMrv& AFabrique) {
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& civilites = AFabrique.Faite<TRequetesVisuCivilite>();
    auto& coordonnees = AFabrique.Faite<TRequetesVisuCoordonnees>();
    const TSourcesAdresseVisu adresses{.Fiches = &AFabrique.Table<TXiCoordonnees>(),
                                       .Coordonnees = &coordonnees};
    auto& libellesHoraires = AFabrique.Table<TXiLibelleHoraire>();
    // The two source structs are filled in differently. The constraints struct is given the
    // objects themselves, while the teaching struct is given the addresses of its tables and, for
    // Equipes, the result of Requetes as it is. Follow the form of the struct when adding a
    // source. The request object for teacher accounts goes in last, outside both structs.
    AFabrique.Creer<TRequetesVisuProfesseur>(
        AFabrique.Table<TXiProfesseur>(), civilites,
        TSourcesContraintesVisu{.Grille = grille,
                                .LibellesHoraires = libellesHoraires,
                                .Contraintes = AFabrique.Faite<TRequetesContraintes>()},
        TSourcesEnseignementVisu{
            .Equipes = AFabrique.Requetes<TRequetesEquipePedagogique>(),
            .Matieres = &matieres,
            .RelationsDisciplines = &AFabrique.Table<TXiRelationProfesseurDiscipline>(),
            .Disciplines = &AFabrique.Table<TXiDiscipline>()},
        adresses, AFabrique.Requetes<TRequetesAuthentifiantProfesseur>());
  }
  static void VisuClasse(TFabriqueRequetesMrv& AFabrique) {
    auto& niveaux = AFabrique.Table<TXiNiveau>();
    auto& professeurs = AFabrique.Faite<TRequetesVisuProfesseur>();
    // The field Professeurs receives the teacher formatter here, although its name would suit a
    // table as well; Classes and Niveaux do receive tables. The head teachers come from a relation
    // table of their own, TXiRelationClassePP.
    AFabrique.Creer<TRequetesVisuClasse>(
        TSourcesVisuClasse{.Classes = AFabrique.Table<TXiClasse>(),
                           .Professeurs = professeurs,
                           .Contraintes = AFabrique.Faite<TRequetesContraintes>(),
                           .ProfesseursPrincipaux = AFabrique.Table<TXiRelationClassePP>(),
                           .Niveaux = niveaux});
  }
  // Shows how long a chain the ranks carry: Pays at 310 serves Coordonnees at 320, which serves
  // Professeur at 410, which serves Classe at 420, and this step at 430 needs the last two.
  static void VisuAbsenceRessource(TFabriqueRequetesMrv& AFabrique) {
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& libellesHoraires = AFabrique.Table<TXiLibelleHoraire>();
    auto& professeurs = AFabrique.Faite<TRequetesVisuProfesseur>();
    auto& classes = AFabrique.Faite<TRequetesVisuClasse>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    // Six sources go in by position, not by name, so the compiler checks them by type alone. The
    // grid leads, the two formatters follow, and the time labels close the list although they are
    // looked up second.
    AFabrique.Creer<TRequetesVisuAbsenceRessource>(grille, professeurs, classes,
                                                   AFabrique.Faite<TRequetesAbsenceRessource>(),
                                                   parties, libellesHoraires);
  }
  // Despite its many sources it depends on one display formatter, the teachers' at 410. Absences
  // are read from their table, so it does not need the formatter that the row before makes for
  // resource absences.
  static void VisuEtiquetteCours(TFabriqueRequetesMrv& AFabrique) {
    auto& professeurs = AFabrique.Faite<TRequetesVisuProfesseur>();
    // Relations between lessons and their labels, resources and substitutes come as three separate
    // tables. Substituts uses Faite while JoursFeries uses Requetes, and the two accessors are
    // kept apart as in VisuAbsenceRepas.
    AFabrique.Creer<TRequetesVisuEtiquetteCours>(TSourcesVisuEtiquetteCours{
        .Etiquettes = AFabrique.Table<TXiEtiquetteCours>(),
        .Cours = AFabrique.Table<TXiCours>(),
        .Annulations = AFabrique.Table<TXiAnnulationCours>(),
        .Absences = AFabrique.Table<TXiAbsenceRessource>(),
        .Motifs = AFabrique.Table<TXiMotifAbsenceRessource>(),
        .Substituts = AFabrique.Faite<TRequetesSubstituts>(),
        .RelationsEtiquettes = AFabrique.Table<TXiRelationCoursEtiquette>(),
        .RelationsRessources = AFabrique.Table<TXiRelationCoursRessource>(),
        .RelationsSubstituts = AFabrique.Table<TXiRelationCoursSubstitut>(),
        .Professeurs = professeurs,
        .JoursFeries = AFabrique.Requetes<TRequetesJourFerie>()});
  }
  static void VisuPrecisionDroit(TFabriqueRequetesMrv& AFabrique) {
    // Both the teacher formatter and the teacher table are needed in this step, hence the two
    // local names. Both go to the same constructor, with the authorisation table between them, so
    // mind which one stands where.
    auto& professeurs = AFabrique.Faite<TRequetesVisuProfesseur>();
    auto& professeursTable = AFabrique.Table<TXiProfesseur>();
    // The two tables that end the list are the copies of the user groups and of the users, groups
    // first.
    AFabrique.Creer<TRequetesVisuPrecisionDroit>(
        AFabrique.Table<TXiPrecisionDroit>(), professeurs,
        AFabrique.Table<TXiAutorisationProfesseur>(), professeursTable,
        AFabrique.Table<TXiCopieGroupeUtilisateur>(), AFabrique.Table<TXiCopieUtilisateur>());
  }
  // Depends on a single table and on no formatter, and no step here fetches the result, so rank
  // 460 is free.
  static void VisuPublicationSurInternet(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuPublicationSurInternet>(
        AFabrique.Table<TXiPublicationSurInternet>());
  }
  // Needs the staff formatter at 340 and the teacher formatter at 410. VisuConvocationVieScolaire
  // at 730 and VisuElementDossier at 750 fetch the result, which leaves rank 470 room on both
  // sides.
  static void VisuPunition(TFabriqueRequetesMrv& AFabrique) {
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& personnels = AFabrique.Faite<TRequetesVisuPersonnel>();
    auto& libellesHoraires = AFabrique.Table<TXiLibelleHoraire>();
    auto& professeurs = AFabrique.Faite<TRequetesVisuProfesseur>();
    // Fonctions is the table of staff functions here, whereas the fields of the same name in
    // VisuMaitreDeStage and VisuStage receive the table of company functions. Lieux is read from
    // TXiLieuDossier, the table that VisuStage uses too. The punishments come both as a table and
    // as a request object, two separate fields.
    AFabrique.Creer<TRequetesVisuPunition>(
        TSourcesVisuPunition{.Punitions = AFabrique.Table<TXiPunition>(),
                             .Programmations = AFabrique.Table<TXiProgrammationPunition>(),
                             .Natures = AFabrique.Table<TXiNaturePunition>(),
                             .VisuPersonnels = personnels,
                             .VisuProfesseurs = professeurs,
                             .Grille = grille,
                             .Places = places,
                             .RequetesPunitions = AFabrique.Requetes<TRequetesPunition>(),
                             .Matieres = matieres,
                             .Lieux = AFabrique.Table<TXiLieuDossier>(),
                             .LibellesHoraires = libellesHoraires,
                             .Fonctions = AFabrique.Table<TXiFonctionPersonnel>()});
  }
  // The staff and teacher formatters make this step depend on ranks 340 and 410.
  static void VisuQCM(TFabriqueRequetesMrv& AFabrique) {
    auto& qcm = AFabrique.Table<TXiQCM>();
    auto& personnels = AFabrique.Faite<TRequetesVisuPersonnel>();
    auto& professeurs = AFabrique.Faite<TRequetesVisuProfesseur>();
    // The formatters are passed teachers first and staff second, the reverse of the order in which
    // they are fetched above.
    AFabrique.Creer<TRequetesVisuQCM>(qcm, professeurs, personnels,
                                      AFabrique.Table<TXiQCMEditeur>());
  }
  // VisuEleve fetches this formatter, so rank 490 has to stay under 710. The step itself reads the
  // pupil table, which avoids a circle: taking the pupil formatter would make each of the two wait
  // for the other.
  static void VisuRegimes(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuRegimes>(AFabrique.Table<TXiRegimeEleve>(),
                                          AFabrique.Table<TXiEleve>(),
                                          AFabrique.Table<TXiRegimeSortie>());
  }
  // Takes the meeting table and the table of meeting sessions. No display formatter is involved on
  // either side, so rank 500 can move without touching another step.
  static void VisuRencontre(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuRencontre>(AFabrique.Table<TXiRencontre>(),
                                            AFabrique.Table<TXiSessionRencontre>());
  }
  // VisuRelationEleveResponsable in the next row and VisuRessourceEx at 770 fetch this formatter.
  // It must itself follow the civilities at 70 and the contact details at 320.
  static void VisuResponsable(TFabriqueRequetesMrv& AFabrique) {
    auto& civilites = AFabrique.Faite<TRequetesVisuCivilite>();
    auto& coordonnees = AFabrique.Faite<TRequetesVisuCoordonnees>();
    auto& responsablesTable = AFabrique.Table<TXiResponsable>();
    // The contact table and the contact-details formatter go in as two separate arguments here,
    // not wrapped in a TSourcesAdresseVisu as for staff, teachers and pupils.
    AFabrique.Creer<TRequetesVisuResponsable>(responsablesTable, AFabrique.Table<TXiCoordonnees>(),
                                              coordonnees, civilites);
  }
  // Reads the relation rows from their table and leaves the guardians to the formatter made one
  // row earlier, so 520 may not come before 510.
  static void VisuRelationEleveResponsable(TFabriqueRequetesMrv& AFabrique) {
    auto& responsables = AFabrique.Faite<TRequetesVisuResponsable>();
    AFabrique.Creer<TRequetesVisuRelationEleveResponsable>(
        AFabrique.Table<TXiRelationEleveResponsable>(), responsables);
  }
  // Works from the company and tutor tables, not from their formatters, which come at 660 and 670.
  // This is what allows rank 530; the needs that remain are the civilities and the contact
  // details.
  static void VisuResponsableEntreprise(TFabriqueRequetesMrv& AFabrique) {
    auto& civilites = AFabrique.Faite<TRequetesVisuCivilite>();
    auto& coordonnees = AFabrique.Faite<TRequetesVisuCoordonnees>();
    auto& entreprises = AFabrique.Table<TXiEntreprise>();
    // The contact details go in ahead of the civilities, the reverse of the two lookups above.
    AFabrique.Creer<TRequetesVisuResponsableEntreprise>(
        entreprises, AFabrique.Table<TXiMaitreDeStage>(), coordonnees, civilites);
  }
  // Fetched by the steps for the class diary at 550, for lessons at 560 and for VisuRessourceEx at
  // 770. The class formatter already exists by rank 540, but this step takes the class table all
  // the same.
  static void VisuRessource(TFabriqueRequetesMrv& AFabrique) {
    auto& niveaux = AFabrique.Table<TXiNiveau>();
    auto& professeurs = AFabrique.Faite<TRequetesVisuProfesseur>();
    // Professeurs is a formatter in this struct. In the struct that VisuRessourceEx fills in, the
    // field of that name receives the teacher table, so do not copy entries from one list to the
    // other.
    AFabrique.Creer<TRequetesVisuRessource>(
        TSourcesVisuRessource{.Classes = AFabrique.Table<TXiClasse>(),
                              .Professeurs = professeurs,
                              .RelationsSalles = AFabrique.Table<TXiRelationSalles>(),
                              .Salles = AFabrique.Table<TXiSalle>(),
                              .Partitions = AFabrique.Table<TXiPartition>(),
                              .Parties = AFabrique.Table<TXiPartieDeClasse>(),
                              .Niveaux = niveaux,
                              .Groupes = AFabrique.Table<TXiGroupe>()});
  }
  // Needs the resource formatter of the row before. The parts, group components, classes and
  // groups are the same four table types that VisuCours asks for.
  static void VisuCahierDeTexte(TFabriqueRequetesMrv& AFabrique) {
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& ressources = AFabrique.Faite<TRequetesVisuRessource>();
    auto& composantes = AFabrique.Table<TXiRelationGroupeComposante>();
    // The progressions and their folders are two tables of their own, and they are what sets this
    // list apart from the one for lessons.
    AFabrique.Creer<TRequetesVisuCahierDeTexte>(
        TSourcesVisuCahierDeTexte{.VisuRessources = ressources,
                                  .Composantes = composantes,
                                  .Parties = parties,
                                  .Classes = AFabrique.Table<TXiClasse>(),
                                  .Groupes = AFabrique.Table<TXiGroupe>(),
                                  .Progressions = AFabrique.Table<TXiProgression>(),
                                  .DossiersProgression = AFabrique.Table<TXiDossierProgression>()});
  }
  // Builds on the resource formatter at 540, which already brings in the teachers at 410, so this
  // step does not fetch the teacher formatter itself. The year and the grid are two separate
  // parameter objects.
  static void VisuCours(TFabriqueRequetesMrv& AFabrique) {
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& libellesHoraires = AFabrique.Table<TXiLibelleHoraire>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& ressources = AFabrique.Faite<TRequetesVisuRessource>();
    auto& composantes = AFabrique.Table<TXiRelationGroupeComposante>();
    // Lessons appear twice, as the table in Cours and as the request object in RequetesCours, and
    // the relation from lessons to resources is a third source beside them.
    AFabrique.Creer<TRequetesVisuCours>(
        TSourcesVisuCours{.Annee = annee,
                          .Grille = grille,
                          .VisuRessources = ressources,
                          .Cours = AFabrique.Table<TXiCours>(),
                          .RelationsRessources = AFabrique.Table<TXiRelationCoursRessource>(),
                          .Composantes = composantes,
                          .Parties = parties,
                          .Classes = AFabrique.Table<TXiClasse>(),
                          .Groupes = AFabrique.Table<TXiGroupe>(),
                          .LibellesHoraires = libellesHoraires,
                          .RequetesCours = AFabrique.Faite<TRequetesCours>()});
  }
  // Fetches no display formatter, so nothing in this array has to come before it. Two later steps
  // do rely on it, VisuConvocationVieScolaire at 730 and VisuElementDossier at 750, so rank 570
  // has an upper limit but no lower one.
  static void VisuRetard(TFabriqueRequetesMrv& AFabrique) {
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& libellesHoraires = AFabrique.Table<TXiLibelleHoraire>();
    AFabrique.Creer<TRequetesVisuRetard>(
        TSourcesVisuRetard{.Annee = annee,
                           .Grille = grille,
                           .Retards = AFabrique.Table<TXiRetard>(),
                           .RequetesRetards = AFabrique.Faite<TRequetesRetard>(),
                           .Matieres = matieres,
                           .LibellesHoraires = libellesHoraires});
  }
  // The staff formatter at 340 and the teacher formatter at 410 come first. VisuElementDossier is
  // the one step that fetches the result.
  static void VisuSanction(TFabriqueRequetesMrv& AFabrique) {
    auto& personnels = AFabrique.Faite<TRequetesVisuPersonnel>();
    auto& professeurs = AFabrique.Faite<TRequetesVisuProfesseur>();
    // Pupils and their regimes are read from tables, with a request object for the regimes beside
    // them. The regime formatter of rank 490 and the pupil formatter of rank 710 are not used; the
    // latter would not be ready at 580.
    AFabrique.Creer<TRequetesVisuSanction>(
        TSourcesVisuSanction{.Sanctions = AFabrique.Table<TXiSanction>(),
                             .Natures = AFabrique.Table<TXiNatureSanction>(),
                             .RequetesSanctions = AFabrique.Faite<TRequetesSanction>(),
                             .RequetesRegimes = AFabrique.Requetes<TRequetesRegimeEleve>(),
                             .VisuPersonnels = personnels,
                             .VisuProfesseurs = professeurs,
                             .Eleves = AFabrique.Table<TXiEleve>(),
                             .Regimes = AFabrique.Table<TXiRegimeEleve>()});
  }
  // Fetches the formatters for groups at 190, teachers at 410 and classes at 420, so the classes
  // set the lower limit for 590. The formatters for competences, homework and the brevet
  // information are built on the result, the nearest of them at 600.
  static void VisuServiceNotation(TFabriqueRequetesMrv& AFabrique) {
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& groupes = AFabrique.Faite<TRequetesVisuGroupe>();
    auto& professeurs = AFabrique.Faite<TRequetesVisuProfesseur>();
    auto& classes = AFabrique.Faite<TRequetesVisuClasse>();
    // Fields with the Visu prefix receive formatters here and the others receive tables or the
    // grid. That reading does not carry over to each struct: in VisuClasse the field Professeurs
    // has no prefix and still receives a formatter.
    AFabrique.Creer<TRequetesVisuServiceNotation>(
        TSourcesVisuServiceNotation{.Services = AFabrique.Table<TXiService>(),
                                    .Matieres = matieres,
                                    .SousMatieres = AFabrique.Table<TXiSousMatiere>(),
                                    .VisuProfesseurs = professeurs,
                                    .VisuClasses = classes,
                                    .VisuGroupes = groupes,
                                    .Grille = grille});
  }
  // Sits between the services at 590, which it fetches, and the evaluations at 620, which fetch
  // it.
  static void VisuCompetence(TFabriqueRequetesMrv& AFabrique) {
    auto& services = AFabrique.Faite<TRequetesVisuServiceNotation>();
    // Niveaux is the table of acquisition levels, not the TXiNiveau that other steps pass under
    // the same field name. Eleves receives the request object for pupils, neither the table nor
    // the formatter, so rank 600 need not wait for VisuEleve at 710.
    AFabrique.Creer<TRequetesVisuCompetence>(TSourcesVisuCompetence{
        .Niveaux = AFabrique.Table<TXiNiveauDAcquisition>(),
        .Paliers = AFabrique.Table<TXiPalier>(),
        .Piliers = AFabrique.Table<TXiPilierDeCompetence>(),
        .Elements = AFabrique.Table<TXiElementPilierDeCompetence>(),
        .Competences = AFabrique.Table<TXiCompetence>(),
        .SousItems = AFabrique.Table<TXiSousItem>(),
        .RelationsEleves = AFabrique.Table<TXiRelationElevePilierDeCompetence>(),
        .VisuServices = services,
        .Eleves = AFabrique.Faite<TRequetesEleve>()});
  }
  // Has the service formatter at 590 as its one formatter source, and nothing here is built on the
  // result.
  static void VisuDevoir(TFabriqueRequetesMrv& AFabrique) {
    auto& services = AFabrique.Faite<TRequetesVisuServiceNotation>();
    AFabrique.Creer<TRequetesVisuDevoir>(AFabrique.Table<TXiDevoir>(), services);
  }
  // Fetches seven display formatters: groups 190, staff 340, historical staff 360, historical
  // teachers 380, teachers 410, classes 420 and competences 600. The last of these decides the
  // matter: rank 620 has to stay over 600.
  static void VisuEvaluation(TFabriqueRequetesMrv& AFabrique) {
    auto& niveaux = AFabrique.Table<TXiNiveau>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& groupes = AFabrique.Faite<TRequetesVisuGroupe>();
    auto& personnels = AFabrique.Faite<TRequetesVisuPersonnel>();
    auto& personnelsHistoriques = AFabrique.Faite<TRequetesVisuPersonnelHistorique>();
    auto& professeursHistoriques = AFabrique.Faite<TRequetesVisuProfesseurHistorique>();
    auto& professeurs = AFabrique.Faite<TRequetesVisuProfesseur>();
    auto& classes = AFabrique.Faite<TRequetesVisuClasse>();
    auto& competences = AFabrique.Faite<TRequetesVisuCompetence>();
    // Several sources come in pairs that are easy to mix up. NiveauxAcquisition and Niveaux are
    // two different tables, and current and historical evaluations, teachers and staff each have a
    // field of their own. Services is the table, because the service formatter is not among the
    // sources.
    AFabrique.Creer<TRequetesVisuEvaluation>(
        TSourcesVisuEvaluation{.NiveauxAcquisition = AFabrique.Table<TXiNiveauDAcquisition>(),
                               .Niveaux = niveaux,
                               .VisuGroupes = groupes,
                               .VisuClasses = classes,
                               .VisuCompetences = competences,
                               .Evaluations = AFabrique.Table<TXiEvaluation>(),
                               .EvaluationsHistoriques = AFabrique.Table<TXiEvaluationHistorique>(),
                               .Services = AFabrique.Table<TXiService>(),
                               .VisuProfesseurs = professeurs,
                               .VisuProfesseursHistoriques = professeursHistoriques,
                               .Matieres = matieres,
                               .VisuPersonnels = personnels,
                               .VisuPersonnelsHistoriques = personnelsHistoriques});
  }
  // The head's opinions come from the same table type that VisuLivretScolaire uses. The service
  // formatter goes in second and keeps rank 630 after 590.
  static void VisuInfosBrevetEleve(TFabriqueRequetesMrv& AFabrique) {
    auto& services = AFabrique.Faite<TRequetesVisuServiceNotation>();
    AFabrique.Creer<TRequetesVisuInfosBrevetEleve>(AFabrique.Table<TXiInfosBrevetEleve>(), services,
                                                   AFabrique.Table<TXiAvisChefDEtablissement>());
  }
  // Takes the session times twice, as the table and as the formatter made at 210, and passes them
  // as the last and the second argument. The class council formatter at 220 plays no part here,
  // although it too reads the council sessions.
  static void VisuSessionConseil(TFabriqueRequetesMrv& AFabrique) {
    auto& horairesSession = AFabrique.Table<TXiHoraireSession>();
    auto& visuHorairesSession = AFabrique.Faite<TRequetesVisuHoraireSession>();
    AFabrique.Creer<TRequetesVisuSessionConseil>(
        AFabrique.Table<TXiSessionConseil>(), visuHorairesSession,
        AFabrique.Table<TXiPeriodeNotation>(), horairesSession);
  }
  // VisuEntreprise fetches this formatter in the next row. The insurance companies are a plain
  // table in both steps, with the contact-details formatter closing the list here.
  static void VisuSiegeSocial(TFabriqueRequetesMrv& AFabrique) {
    auto& coordonnees = AFabrique.Faite<TRequetesVisuCoordonnees>();
    auto& compagnies = AFabrique.Table<TXiCompagnieAssurance>();
    AFabrique.Creer<TRequetesVisuSiegeSocial>(AFabrique.Table<TXiSiegeSocial>(), compagnies,
                                              coordonnees);
  }
  // Fetches the professional domains at 110, the trades at 280, the contact details at 320 and the
  // head offices at 650. The last one leaves no slack: 660 has to come directly or later after
  // 650, and before the tutors at 670.
  static void VisuEntreprise(TFabriqueRequetesMrv& AFabrique) {
    auto& domaines = AFabrique.Faite<TRequetesVisuDomaineProfessionnel>();
    auto& metiers = AFabrique.Faite<TRequetesVisuMetier>();
    auto& coordonnees = AFabrique.Faite<TRequetesVisuCoordonnees>();
    auto& entreprises = AFabrique.Table<TXiEntreprise>();
    auto& compagnies = AFabrique.Table<TXiCompagnieAssurance>();
    auto& sieges = AFabrique.Faite<TRequetesVisuSiegeSocial>();
    // SiegesSociaux, Domaines and Metiers are formatters here although nothing in the field names
    // says so, while Entreprises, Compagnies and RelationsMetiers are tables.
    AFabrique.Creer<TRequetesVisuEntreprise>(
        TSourcesVisuEntreprise{.Entreprises = entreprises,
                               .SiegesSociaux = sieges,
                               .Compagnies = compagnies,
                               .Coordonnees = coordonnees,
                               .Domaines = domaines,
                               .RelationsMetiers = AFabrique.Table<TXiRelationEntrepriseMetier>(),
                               .Metiers = metiers});
  }
  // The end of a chain from Coordonnees at 320 over SiegeSocial at 650 and Entreprise at 660 to
  // this step at 670. It also fetches the tutor accounts from rank 40 and the civilities from rank
  // 70.
  static void VisuMaitreDeStage(TFabriqueRequetesMrv& AFabrique) {
    auto& authentifiantsMaitres = AFabrique.Faite<TRequetesVisuAuthentifiantMaitreDeStage>();
    auto& civilites = AFabrique.Faite<TRequetesVisuCivilite>();
    auto& coordonnees = AFabrique.Faite<TRequetesVisuCoordonnees>();
    auto& visuEntreprises = AFabrique.Faite<TRequetesVisuEntreprise>();
    // Fonctions is the table of functions within a company. The contact details are passed as a
    // formatter alone, without the contact table that the staff, teacher and pupil steps add to
    // it.
    AFabrique.Creer<TRequetesVisuMaitreDeStage>(
        TSourcesVisuMaitreDeStage{.Maitres = AFabrique.Table<TXiMaitreDeStage>(),
                                  .VisuEntreprises = visuEntreprises,
                                  .VisuCoordonnees = coordonnees,
                                  .VisuCivilites = civilites,
                                  .VisuAuthentifiants = authentifiantsMaitres,
                                  .Fonctions = AFabrique.Table<TXiFonctionEntreprise>()});
  }
  // Stands on one table and is fetched by no other step, so rank 680 has no neighbour to respect.
  static void VisuSituation(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuSituation>(AFabrique.Table<TXiSituation>());
  }
  // The longest list of sources here rests on two display formatters only, staff at 340 and
  // teachers at 410. Companies are read from their table, so the company formatter at 660 is not a
  // condition for rank 690.
  static void VisuStage(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& personnels = AFabrique.Faite<TRequetesVisuPersonnel>();
    auto& professeurs = AFabrique.Faite<TRequetesVisuProfesseur>();
    auto& entreprises = AFabrique.Table<TXiEntreprise>();
    // The stages and their sessions each have a request object and a table, in separate fields,
    // and the historical sessions have a third table. The request objects, messages included, come
    // through Requetes; Faite is used for the two formatters alone.
    AFabrique.Creer<TRequetesVisuStage>(
        TSourcesVisuStage{.RequetesStages = AFabrique.Requetes<TRequetesStage>(),
                          .PeriodesNotation = AFabrique.Table<TXiPeriodeNotation>(),
                          .SessionsHistoriques = AFabrique.Table<TXiSessionDeStageHistorique>(),
                          .VisuPersonnels = personnels,
                          .Annee = annee,
                          .VisuProfesseurs = professeurs,
                          .RequetesSessions = AFabrique.Requetes<TRequetesSessionDeStage>(),
                          .Messages = AFabrique.Requetes<TRequetesMessage>(),
                          .RelationsProfesseurs = AFabrique.Table<TXiRelationStageProfesseur>(),
                          .RelationsMaitres = AFabrique.Table<TXiRelationStageMaitreDeStage>(),
                          .TypesDeStage = AFabrique.Table<TXiTypeDeStage>(),
                          .Lieux = AFabrique.Table<TXiLieuDossier>(),
                          .ObjetsDossier = AFabrique.Table<TXiObjetDossier>(),
                          .Suivis = AFabrique.Table<TXiSuiviStage>(),
                          .Stages = AFabrique.Table<TXiStage>(),
                          .Sessions = AFabrique.Table<TXiSessionDeStage>(),
                          .Fonctions = AFabrique.Table<TXiFonctionEntreprise>(),
                          .Entreprises = entreprises,
                          .LettresTypes = AFabrique.Table<TXiLettreType>()});
  }
  // Made one row ahead of VisuEleve, which fetches it. The contact-details formatter reads the
  // town table itself, so this step may come as late as rank 700.
  static void VisuVille(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuVille>(AFabrique.Table<TXiVille>(),
                                        AFabrique.Table<TXiDepartement>());
  }
  // Draws on five formatters: civilities 70, contact details 320, classes 420, regimes 490 and
  // towns 700. Five steps in turn fetch the pupil formatter, from VisuAbsenceEleve at 720 to
  // VisuRessourceEx at 770, so 710 has to stay between the towns and the absences.
  static void VisuEleve(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& civilites = AFabrique.Faite<TRequetesVisuCivilite>();
    auto& coordonnees = AFabrique.Faite<TRequetesVisuCoordonnees>();
    const TSourcesAdresseVisu adresses{.Fiches = &AFabrique.Table<TXiCoordonnees>(),
                                       .Coordonnees = &coordonnees};
    auto& classes = AFabrique.Faite<TRequetesVisuClasse>();
    auto& regimes = AFabrique.Faite<TRequetesVisuRegimes>();
    auto& villes = AFabrique.Faite<TRequetesVisuVille>();
    auto& eleves = AFabrique.Table<TXiEleve>();
    // This source struct holds addresses, so the tables, parameters and formatters go in with an
    // ampersand, and the result of Requetes goes in as it is. Current classes come from a
    // formatter and historical ones from the table TXiClasseHistorique. The pupil table itself
    // stays outside the struct, as the first argument.
    AFabrique.Creer<TRequetesVisuEleve>(
        eleves, civilites, adresses,
        TSourcesEleveVisu{.Villes = &villes,
                          .Regimes = &regimes,
                          .MEF = &AFabrique.Table<TXiMEF>(),
                          .RelationsMatieres = &AFabrique.Table<TXiRelationMatiereEleve>(),
                          .Matieres = &matieres,
                          .Annee = &annee,
                          .RequetesEleves = AFabrique.Requetes<TRequetesEleve>(),
                          .VisuClasses = &classes,
                          .ClassesHistoriques = &AFabrique.Table<TXiClasseHistorique>(),
                          .Examens = &AFabrique.Table<TXiExamenScolaire>()});
  }
  // Needs the teacher formatter at 410 and the pupil formatter made in the row before. The
  // convocations at 730 and the file elements at 750 are built on the result.
  static void VisuAbsenceEleve(TFabriqueRequetesMrv& AFabrique) {
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& libellesHoraires = AFabrique.Table<TXiLibelleHoraire>();
    auto& professeurs = AFabrique.Faite<TRequetesVisuProfesseur>();
    auto& visuEleves = AFabrique.Faite<TRequetesVisuEleve>();
    // Three parameter objects go in: the grid, the year and the settings for pupil absences.
    // Absences is the table and RequetesAbsences the request object, while Places is the place
    // request object and not the formatter of rank 370.
    AFabrique.Creer<TRequetesVisuAbsenceEleve>(TSourcesVisuAbsenceEleve{
        .Absences = AFabrique.Table<TXiAbsenceEleve>(),
        .Grille = grille,
        .Annee = annee,
        .ParametresAbsences = AFabrique.Parametres<TParametresAbsenceEleve>(),
        .VisuProfesseurs = professeurs,
        .VisuEleves = visuEleves,
        .RequetesAbsences = AFabrique.Faite<TRequetesAbsenceEleve>(),
        .LibellesHoraires = libellesHoraires,
        .Places = places,
        .Matieres = matieres});
  }
  // Brings together five formatters: staff 340, punishments 470, late arrivals 570, pupils 710 and
  // absences 720. The absences come one row earlier, so 730 cannot move up without them, and
  // VisuElementDossier at 750 needs the result.
  static void VisuConvocationVieScolaire(TFabriqueRequetesMrv& AFabrique) {
    auto& personnels = AFabrique.Faite<TRequetesVisuPersonnel>();
    auto& libellesHoraires = AFabrique.Table<TXiLibelleHoraire>();
    auto& punitions = AFabrique.Faite<TRequetesVisuPunition>();
    auto& retards = AFabrique.Faite<TRequetesVisuRetard>();
    auto& visuEleves = AFabrique.Faite<TRequetesVisuEleve>();
    auto& absences = AFabrique.Faite<TRequetesVisuAbsenceEleve>();
    // The observations need two tables, the observations themselves and their link to pupils, and
    // the convocations likewise have a table of events beside their own.
    AFabrique.Creer<TRequetesVisuConvocationVieScolaire>(TSourcesVisuConvocationVieScolaire{
        .Convocations = AFabrique.Table<TXiConvocationVieScolaire>(),
        .Evenements = AFabrique.Table<TXiConvocationVieScolaireEvenement>(),
        .ObservationsEleves = AFabrique.Table<TXiObservationIndividuEleve>(),
        .Observations = AFabrique.Table<TXiObservation>(),
        .VisuAbsences = absences,
        .VisuPersonnels = personnels,
        .VisuPunitions = punitions,
        .VisuRetards = retards,
        .VisuEleves = visuEleves,
        .ObjetsDossier = AFabrique.Table<TXiObjetDossier>(),
        .LibellesHoraires = libellesHoraires});
  }
  // Fetches the class formatter at 420 and the pupil formatter at 710. It must be in place for
  // VisuElementDossier, which comes in the next row.
  static void VisuDispense(TFabriqueRequetesMrv& AFabrique) {
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& classes = AFabrique.Faite<TRequetesVisuClasse>();
    auto& visuEleves = AFabrique.Faite<TRequetesVisuEleve>();
    // Pupils appear in two fields: VisuEleves is the formatter and Eleves the request object, the
    // same request type that VisuCompetence passes.
    AFabrique.Creer<TRequetesVisuDispense>(
        TSourcesVisuDispense{.Dispenses = AFabrique.Table<TXiDispense>(),
                             .VisuEleves = visuEleves,
                             .VisuClasses = classes,
                             .Eleves = AFabrique.Faite<TRequetesEleve>(),
                             .RequetesDispenses = AFabrique.Faite<TRequetesDispense>(),
                             .Matieres = matieres});
  }
  // Gathers seven formatters: communications 350, punishments 470, late arrivals 570, sanctions
  // 580, absences 720, convocations 730 and dispensations 740. It therefore has to follow the
  // dispensations at 740. A new kind of element with its own formatter would need a rank under
  // 750.
  static void VisuElementDossier(TFabriqueRequetesMrv& AFabrique) {
    auto& punitions = AFabrique.Faite<TRequetesVisuPunition>();
    auto& retards = AFabrique.Faite<TRequetesVisuRetard>();
    auto& sanctions = AFabrique.Faite<TRequetesVisuSanction>();
    auto& absences = AFabrique.Faite<TRequetesVisuAbsenceEleve>();
    auto& convocations = AFabrique.Faite<TRequetesVisuConvocationVieScolaire>();
    auto& dispenses = AFabrique.Faite<TRequetesVisuDispense>();
    // Six formatters are held in locals and the one for communications is fetched in place; this
    // makes no difference to the order between ranks. Communications, dispensations and
    // punishments are also passed as tables, beside their formatters.
    AFabrique.Creer<TRequetesVisuElementDossier>(TSourcesVisuElementDossier{
        .VisuAbsences = absences,
        .VisuCommunications = AFabrique.Faite<TRequetesVisuCommunication>(),
        .VisuConvocations = convocations,
        .VisuPunitions = punitions,
        .VisuRetards = retards,
        .VisuSanctions = sanctions,
        .VisuDispenses = dispenses,
        .RequetesElements = AFabrique.Faite<TRequetesElementDossier>(),
        .Communications = AFabrique.Table<TXiCommunication>(),
        .Dispenses = AFabrique.Table<TXiDispense>(),
        .Elements = AFabrique.Table<TXiElementDossier>(),
        .Punitions = AFabrique.Table<TXiPunition>()});
  }
  // Among the formatters it needs the pupils' alone, so it could stand anywhere after 710.
  static void VisuPassageInfirmerie(TFabriqueRequetesMrv& AFabrique) {
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& visuEleves = AFabrique.Faite<TRequetesVisuEleve>();
    // Acts and symptoms follow the same pattern: one table for the items and one relation table
    // that links them to a visit. Each pair has to be kept together when one is changed.
    AFabrique.Creer<TRequetesVisuPassageInfirmerie>(TSourcesVisuPassageInfirmerie{
        .Passages = AFabrique.Table<TXiPassageInfirmerie>(),
        .RequetesPassages = AFabrique.Faite<TRequetesPassageInfirmerie>(),
        .Actes = AFabrique.Table<TXiActeMedical>(),
        .Symptomes = AFabrique.Table<TXiSymptomeMedical>(),
        .RelationsActes = AFabrique.Table<TXiRelationActeMedicalPassageInfirmerie>(),
        .RelationsSymptomes = AFabrique.Table<TXiRelationSymptomeMedicalPassageInfirmerie>(),
        .Matieres = matieres,
        .VisuEleves = visuEleves});
  }
  // The last row of the array. It fetches the formatters for staff 340, guardians 510, resources
  // 540 and pupils 710, and it needs no absence or file formatter, so the pupils set its lower
  // limit.
  static void VisuRessourceEx(TFabriqueRequetesMrv& AFabrique) {
    auto& personnels = AFabrique.Faite<TRequetesVisuPersonnel>();
    auto& responsablesTable = AFabrique.Table<TXiResponsable>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& professeursTable = AFabrique.Table<TXiProfesseur>();
    auto& responsables = AFabrique.Faite<TRequetesVisuResponsable>();
    auto& ressources = AFabrique.Faite<TRequetesVisuRessource>();
    auto& eleves = AFabrique.Table<TXiEleve>();
    auto& visuEleves = AFabrique.Faite<TRequetesVisuEleve>();
    // Tables and formatters for the same people stand side by side: pupils, staff and guardians
    // each have a plain field for the table and a Visu field for the formatter. Teachers have the
    // table alone, and the teacher formatter is not passed.
    AFabrique.Creer<TRequetesVisuRessourceEx>(
        TSourcesVisuRessourceEx{.Professeurs = professeursTable,
                                .Classes = AFabrique.Table<TXiClasse>(),
                                .Parties = parties,
                                .Groupes = AFabrique.Table<TXiGroupe>(),
                                .Salles = AFabrique.Table<TXiSalle>(),
                                .RelationsSalles = AFabrique.Table<TXiRelationSalles>(),
                                .Matieres = AFabrique.Table<TXiMatiere>(),
                                .Eleves = eleves,
                                .VisuEleves = visuEleves,
                                .Personnels = AFabrique.Table<TXiPersonnel>(),
                                .VisuPersonnels = personnels,
                                .Responsables = responsablesTable,
                                .VisuResponsables = responsables,
                                .VisuRessources = ressources});
  }
};

// Each row gives the phase, the rank within it and the step to call. The ranks climb by ten, with
// 60 not taken, so a new step can be put between two others without renumbering: one that needs
// Professeur at 410 and serves Classe at 420 could take 415. Rows are written in rising rank and
// each formatter fetched by a step is created by a row of lower rank. Keep both properties when
// adding or moving a row, since the compiler checks neither.
constexpr TEtapeRequetesMrv kEtapesRequetesMrvVisu[] = {
    {TPhaseRequetesMrv::Visu, 10, &TEtapesRequetesMrvVisu::VisuAbsenceInternat},
    {TPhaseRequetesMrv::Visu, 20, &TEtapesRequetesMrvVisu::VisuAbsenceRepas},
    {TPhaseRequetesMrv::Visu, 30, &TEtapesRequetesMrvVisu::VisuAuthentifiant},
    {TPhaseRequetesMrv::Visu, 40, &TEtapesRequetesMrvVisu::VisuAuthentifiantMaitreDeStage},
    {TPhaseRequetesMrv::Visu, 50, &TEtapesRequetesMrvVisu::VisuAuthentifiantResponsable},
    {TPhaseRequetesMrv::Visu, 70, &TEtapesRequetesMrvVisu::VisuCivilite},
    {TPhaseRequetesMrv::Visu, 80, &TEtapesRequetesMrvVisu::VisuContrainteMatiereClasse},
    {TPhaseRequetesMrv::Visu, 90, &TEtapesRequetesMrvVisu::VisuCoursPrevisionnel},
    {TPhaseRequetesMrv::Visu, 100, &TEtapesRequetesMrvVisu::VisuDepartement},
    {TPhaseRequetesMrv::Visu, 110, &TEtapesRequetesMrvVisu::VisuDomaineProfessionnel},
    {TPhaseRequetesMrv::Visu, 120, &TEtapesRequetesMrvVisu::VisuDossier},
    {TPhaseRequetesMrv::Visu, 130, &TEtapesRequetesMrvVisu::VisuDossierMedicalEleve},
    {TPhaseRequetesMrv::Visu, 140, &TEtapesRequetesMrvVisu::VisuEleveHistorique},
    {TPhaseRequetesMrv::Visu, 150, &TEtapesRequetesMrvVisu::VisuEtablissement},
    {TPhaseRequetesMrv::Visu, 160, &TEtapesRequetesMrvVisu::VisuEtablissementBase},
    {TPhaseRequetesMrv::Visu, 170, &TEtapesRequetesMrvVisu::VisuExecutionQCM},
    {TPhaseRequetesMrv::Visu, 180, &TEtapesRequetesMrvVisu::VisuFamille},
    {TPhaseRequetesMrv::Visu, 190, &TEtapesRequetesMrvVisu::VisuGroupe},
    {TPhaseRequetesMrv::Visu, 200, &TEtapesRequetesMrvVisu::VisuGroupeGEP},
    {TPhaseRequetesMrv::Visu, 210, &TEtapesRequetesMrvVisu::VisuHoraireSession},
    {TPhaseRequetesMrv::Visu, 220, &TEtapesRequetesMrvVisu::VisuConseilDeClasse},
    {TPhaseRequetesMrv::Visu, 230, &TEtapesRequetesMrvVisu::VisuJour},
    {TPhaseRequetesMrv::Visu, 240, &TEtapesRequetesMrvVisu::VisuLienParente},
    {TPhaseRequetesMrv::Visu, 250, &TEtapesRequetesMrvVisu::VisuLivretScolaire},
    {TPhaseRequetesMrv::Visu, 260, &TEtapesRequetesMrvVisu::VisuMEF},
    {TPhaseRequetesMrv::Visu, 270, &TEtapesRequetesMrvVisu::VisuClassePrev},
    {TPhaseRequetesMrv::Visu, 280, &TEtapesRequetesMrvVisu::VisuMetier},
    {TPhaseRequetesMrv::Visu, 290, &TEtapesRequetesMrvVisu::VisuNiveau},
    {TPhaseRequetesMrv::Visu, 300, &TEtapesRequetesMrvVisu::VisuOption},
    {TPhaseRequetesMrv::Visu, 310, &TEtapesRequetesMrvVisu::VisuPays},
    {TPhaseRequetesMrv::Visu, 320, &TEtapesRequetesMrvVisu::VisuCoordonnees},
    {TPhaseRequetesMrv::Visu, 330, &TEtapesRequetesMrvVisu::VisuInspecteurPedagogique},
    {TPhaseRequetesMrv::Visu, 340, &TEtapesRequetesMrvVisu::VisuPersonnel},
    {TPhaseRequetesMrv::Visu, 350, &TEtapesRequetesMrvVisu::VisuCommunication},
    {TPhaseRequetesMrv::Visu, 360, &TEtapesRequetesMrvVisu::VisuPersonnelHistorique},
    {TPhaseRequetesMrv::Visu, 370, &TEtapesRequetesMrvVisu::VisuPlaces},
    {TPhaseRequetesMrv::Visu, 380, &TEtapesRequetesMrvVisu::VisuProfesseurHistorique},
    {TPhaseRequetesMrv::Visu, 390, &TEtapesRequetesMrvVisu::VisuProfession},
    {TPhaseRequetesMrv::Visu, 400, &TEtapesRequetesMrvVisu::VisuProfils},
    {TPhaseRequetesMrv::Visu, 410, &TEtapesRequetesMrvVisu::VisuProfesseur},
    {TPhaseRequetesMrv::Visu, 420, &TEtapesRequetesMrvVisu::VisuClasse},
    {TPhaseRequetesMrv::Visu, 430, &TEtapesRequetesMrvVisu::VisuAbsenceRessource},
    {TPhaseRequetesMrv::Visu, 440, &TEtapesRequetesMrvVisu::VisuEtiquetteCours},
    {TPhaseRequetesMrv::Visu, 450, &TEtapesRequetesMrvVisu::VisuPrecisionDroit},
    {TPhaseRequetesMrv::Visu, 460, &TEtapesRequetesMrvVisu::VisuPublicationSurInternet},
    {TPhaseRequetesMrv::Visu, 470, &TEtapesRequetesMrvVisu::VisuPunition},
    {TPhaseRequetesMrv::Visu, 480, &TEtapesRequetesMrvVisu::VisuQCM},
    {TPhaseRequetesMrv::Visu, 490, &TEtapesRequetesMrvVisu::VisuRegimes},
    {TPhaseRequetesMrv::Visu, 500, &TEtapesRequetesMrvVisu::VisuRencontre},
    {TPhaseRequetesMrv::Visu, 510, &TEtapesRequetesMrvVisu::VisuResponsable},
    {TPhaseRequetesMrv::Visu, 520, &TEtapesRequetesMrvVisu::VisuRelationEleveResponsable},
    {TPhaseRequetesMrv::Visu, 530, &TEtapesRequetesMrvVisu::VisuResponsableEntreprise},
    {TPhaseRequetesMrv::Visu, 540, &TEtapesRequetesMrvVisu::VisuRessource},
    {TPhaseRequetesMrv::Visu, 550, &TEtapesRequetesMrvVisu::VisuCahierDeTexte},
    {TPhaseRequetesMrv::Visu, 560, &TEtapesRequetesMrvVisu::VisuCours},
    {TPhaseRequetesMrv::Visu, 570, &TEtapesRequetesMrvVisu::VisuRetard},
    {TPhaseRequetesMrv::Visu, 580, &TEtapesRequetesMrvVisu::VisuSanction},
    {TPhaseRequetesMrv::Visu, 590, &TEtapesRequetesMrvVisu::VisuServiceNotation},
    {TPhaseRequetesMrv::Visu, 600, &TEtapesRequetesMrvVisu::VisuCompetence},
    {TPhaseRequetesMrv::Visu, 610, &TEtapesRequetesMrvVisu::VisuDevoir},
    {TPhaseRequetesMrv::Visu, 620, &TEtapesRequetesMrvVisu::VisuEvaluation},
    {TPhaseRequetesMrv::Visu, 630, &TEtapesRequetesMrvVisu::VisuInfosBrevetEleve},
    {TPhaseRequetesMrv::Visu, 640, &TEtapesRequetesMrvVisu::VisuSessionConseil},
    {TPhaseRequetesMrv::Visu, 650, &TEtapesRequetesMrvVisu::VisuSiegeSocial},
    {TPhaseRequetesMrv::Visu, 660, &TEtapesRequetesMrvVisu::VisuEntreprise},
    {TPhaseRequetesMrv::Visu, 670, &TEtapesRequetesMrvVisu::VisuMaitreDeStage},
    {TPhaseRequetesMrv::Visu, 680, &TEtapesRequetesMrvVisu::VisuSituation},
    {TPhaseRequetesMrv::Visu, 690, &TEtapesRequetesMrvVisu::VisuStage},
    {TPhaseRequetesMrv::Visu, 700, &TEtapesRequetesMrvVisu::VisuVille},
    {TPhaseRequetesMrv::Visu, 710, &TEtapesRequetesMrvVisu::VisuEleve},
    {TPhaseRequetesMrv::Visu, 720, &TEtapesRequetesMrvVisu::VisuAbsenceEleve},
    {TPhaseRequetesMrv::Visu, 730, &TEtapesRequetesMrvVisu::VisuConvocationVieScolaire},
    {TPhaseRequetesMrv::Visu, 740, &TEtapesRequetesMrvVisu::VisuDispense},
    {TPhaseRequetesMrv::Visu, 750, &TEtapesRequetesMrvVisu::VisuElementDossier},
    {TPhaseRequetesMrv::Visu, 760, &TEtapesRequetesMrvVisu::VisuPassageInfirmerie},
    {TPhaseRequetesMrv::Visu, 770, &TEtapesRequetesMrvVisu::VisuRessourceEx},
};

}  // namespace

// The way for other code to reach the steps, as the array and the struct are in an unnamed
// namespace and cannot be named from outside.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvVisu() {
  // The array converts to a span that takes its length from the array type, so a new row needs no
  // change here. The span does not own the rows, but they have static storage, so it stays valid
  // after the return.
  return kEtapesRequetesMrvVisu;
}

}  // namespace calvane

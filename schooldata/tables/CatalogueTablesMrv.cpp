#include "schooldata/tables/CatalogueTablesMrv.h"

#include <algorithm>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_RelationAbsenceRessourceProf.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/absences/TablesMrvAbsences.h"
#include "schooldata/annee/TablesMrvAnnee.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_ModeleTravailAFaire.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"
#include "schooldata/cahierdetexte/TablesMrvCahierDeTexte.h"
#include "schooldata/calculateur/TablesMrvCalculateur.h"
#include "schooldata/calendrier/TablesMrvCalendrier.h"
#include "schooldata/classes/TablesMrvClasses.h"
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
#include "schooldata/competences/TablesMrvCompetences.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/contacts/TablesMrvContacts.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_MailType.h"
#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/courriers/TableMrv_Signature.h"
#include "schooldata/courriers/TablesMrvCourriers.h"
#include "schooldata/cours/TablesMrvCours.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "schooldata/dep/TablesMrvDep.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/droits/TablesMrvDroits.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/eleves/TableMrv_ECTSEleve.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationBourseEleve.h"
#include "schooldata/eleves/TableMrv_RelationBourseEleveGEP.h"
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"
#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/entreprises/TableMrv_RelationEntrepriseMetier.h"
#include "schooldata/entreprises/TablesMrvEntreprises.h"
#include "schooldata/equipes/TableMrv_HorsEquipePedagogiqueRestreinte.h"
#include "schooldata/etablissements/TableMrv_AHE.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/etablissements/TableMrv_RelationEtablissementLV1.h"
#include "schooldata/etablissements/TablesMrvEtablissements.h"
#include "schooldata/familles/TablesMrvFamilles.h"
#include "schooldata/fichiers/TablesMrvFichiers.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/gep/TableMrv_RelationCoursServiceGEP.h"
#include "schooldata/gep/TableMrv_RelationEleveGEPResponsableGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeEleveGEP.h"
#include "schooldata/gep/TableMrv_RelationMatiereEleveGEP.h"
#include "schooldata/gep/TableMrv_RelationProfesseurGEPDisciplineGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/gep/TablesMrvGep.h"
#include "schooldata/grille/TablesMrvGrille.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/internet/TablesMrvInternet.h"
#include "schooldata/journal/TableMrv_InformationBase.h"
#include "schooldata/matieres/TablesMrvMatieres.h"
#include "schooldata/modalites/TablesMrvModalites.h"
#include "schooldata/niveaux/TableMrv_RelationClasseMEF.h"
#include "schooldata/niveaux/TableMrv_RelationDivisionMEFGEP.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEFGEP.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/niveaux/TablesMrvNiveaux.h"
#include "schooldata/notation/TablesMrvNotation.h"
#include "schooldata/orientation/TablesMrvOrientation.h"
#include "schooldata/personnels/TablesMrvPersonnels.h"
#include "schooldata/previsionnel/TablesMrvPrevisionnel.h"
#include "schooldata/professeurs/TablesMrvProfesseurs.h"
#include "schooldata/profils/TablesMrvProfils.h"
#include "schooldata/publication/TablesMrvPublication.h"
#include "schooldata/releves/TablesMrvReleves.h"
#include "schooldata/rencontres/TablesMrvRencontres.h"
#include "schooldata/responsables/TableMrv_LienParente.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_RelationProfessionSituation.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/ressources/TablesMrvRessources.h"
#include "schooldata/salles/TableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_TrajetSite.h"
#include "schooldata/stages/TablesMrvStages.h"
#include "schooldata/statistiques/TablesMrvStatistiques.h"
#include "schooldata/tables/OrdreTablesMrv.h"
#include "schooldata/tables/TablesPersonnesMrv.h"
#include "schooldata/utilisateurs/TablesMrvUtilisateurs.h"
#include "schooldata/viescolaire/TableMrv_ActeurDossier.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_HoraireSession.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_RelationConseilCoursMaintenu.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "schooldata/viescolaire/TableMrv_RelationObservationIndividu.h"
#include "schooldata/viescolaire/TableMrv_RelationSanctionSanctionsPrecedentes.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "schooldata/viescolaire/TableMrv_StructureAccueil.h"
#include "schooldata/viescolaire/TablesMrvVieScolaire.h"

namespace calvane {

void TCatalogueTablesMrv::CreerTables(TBaseXi& ABase) const {
  for (const auto& entree : FEntrees) ABase.AjouterTable(entree.Creer(ABase));
}

namespace {

TCatalogueTablesMrv ConstruireCatalogue() {
  TCatalogueTablesMrv catalogue;
  // A table comes after the tables its constructor takes.
  EnregistrerTableMrv_Authentifiant(catalogue);
  EnregistrerTableMrv_Civilite(catalogue);
  EnregistrerTablesMrvContacts(catalogue);
  EnregistrerTableMrv_Ville(catalogue);
  EnregistrerTableMrv_Coordonnees(catalogue);
  EnregistrerTableMrv_CoordonneesMemoire(catalogue);
  EnregistrerTablesMrvCalendrier(catalogue);
  EnregistrerTablesMrvAnnee(catalogue);
  EnregistrerTablesMrvGrille(catalogue);
  EnregistrerTablesMrvDep(catalogue);
  // Establishments, pillars, sites and rooms.
  EnregistrerTableMrv_Contrat(catalogue);
  EnregistrerTableMrv_Entete(catalogue);
  EnregistrerTableMrv_GenreEtablissement(catalogue);
  EnregistrerTableMrv_Zone(catalogue);
  EnregistrerTableMrv_Etablissement(catalogue);
  EnregistrerTableMrv_EtablissementBase(catalogue);
  EnregistrerTableMrv_PilierDeCompetence(catalogue);
  EnregistrerTableMrv_Palier(catalogue);
  EnregistrerTableMrv_Site(catalogue);
  EnregistrerTableMrv_Salle(catalogue);
  EnregistrerTableMrv_RelationSalles(catalogue);
  EnregistrerTableMrv_TrajetSite(catalogue);
  // Subjects, modalities.
  EnregistrerTablesMrvModalites(catalogue);
  EnregistrerTableMrv_NiveauDAcquisition(catalogue);
  // Courses.
  // Staff rights and user copies; class constraints before the classes that point to them.
  EnregistrerTablesMrvUtilisateurs(catalogue);
  EnregistrerTablesPersonnesMrv(catalogue);
  // Letter and SMS templates, absence motives.
  EnregistrerTableMrv_LettreType(catalogue);
  EnregistrerTableMrv_SMSType(catalogue);
  EnregistrerTablesMrvCourriers(catalogue);
  EnregistrerTableMrv_MailType(catalogue);
  EnregistrerTableMrv_CahierDeTexte(catalogue);
  EnregistrerTableMrv_Progression(catalogue);
  EnregistrerTableMrv_MotifAbsenceEleve(catalogue);
  EnregistrerTableMrv_MotifRetard(catalogue);
  EnregistrerTableMrv_AbsenceEleve(catalogue);
  EnregistrerTableMrv_AbsenceInternat(catalogue);
  EnregistrerTableMrv_AbsenceRepas(catalogue);
  EnregistrerTableMrv_SuiviAbsenceRetard(catalogue);
  EnregistrerTableMrv_StructureAccueil(catalogue);
  EnregistrerTableMrv_SymptomeMedical(catalogue);
  EnregistrerTableMrv_TypeInterventionInfirmerie(catalogue);
  EnregistrerTablesMrvCahierDeTexte(catalogue);
  // The kinships before the links that name them.
  EnregistrerTableMrv_RelationEleveResponsable(catalogue);
  EnregistrerTableMrv_RelationBourseEleveGEP(catalogue);
  EnregistrerTableMrv_RelationDocJointEleveEvenementVS(catalogue);
  // MEF relations.
  EnregistrerTablesMrvNiveaux(catalogue);
  EnregistrerTableMrv_RelationMatiereMEF(catalogue);
  EnregistrerTablesMrvMatieres(catalogue);
  // Next year's forecast.
  EnregistrerTablesMrvPrevisionnel(catalogue);
  // Orientation.
  EnregistrerTablesMrvOrientation(catalogue);
  // Timetable: after the resources its rows point to.
  EnregistrerTablesMrvCours(catalogue);
  EnregistrerTablesMrvGep(catalogue);
  EnregistrerTableMrv_MotifAbsenceRessource(catalogue);
  EnregistrerTablesMrvAbsences(catalogue);
  EnregistrerTableMrv_RelationAbsenceRessourceProf(catalogue);
  EnregistrerTablesMrvDroits(catalogue);
  // Staff.
  // Pupils' memberships of classes and class parts.
  EnregistrerTableMrv_RelationRessourceEleve(catalogue);
  // Results of past years and the identities of those who left.
  EnregistrerTablesMrv_Historique(catalogue);
  // Councils and school-life convocations.
  EnregistrerTableMrv_SessionConseil(catalogue);
  EnregistrerTableMrv_IndisponibiliteParticipantConseil(catalogue);
  EnregistrerTableMrv_ConseilDeClasse(catalogue);
  // Grading periods by level and by class.
  EnregistrerTableMrv_RelationItemNiveau(catalogue);
  EnregistrerTableMrv_RelationSousItemNiveau(catalogue);
  EnregistrerTableMrv_RelationSousItemNiveauPersonnel(catalogue);
  EnregistrerTableMrv_RelationSousItemNiveauProfesseur(catalogue);
  EnregistrerTableMrv_RelationPalierPilierDeCompetence(catalogue);
  EnregistrerTableMrv_SousItem(catalogue);
  EnregistrerTableMrv_RelationClassePilierDeCompetence(catalogue);
  EnregistrerTableMrv_RelationEleveElementPilier(catalogue);
  EnregistrerTableMrv_RelationElevePilierDeCompetence(catalogue);
  EnregistrerTableMrv_RelationExamenScolaireMetaMatiere(catalogue);
  EnregistrerTableMrv_RelationEleveCompetence(catalogue);
  EnregistrerTableMrv_RelationEleveSousItem(catalogue);
  EnregistrerTableMrv_RelationEvaluationSousItem(catalogue);
  EnregistrerTablesMrvCompetences(catalogue);
  // Restricted teaching teams, digital textbooks and the optimiser's and
  // publisher's settings of resources.
  EnregistrerTableMrv_HorsEquipePedagogiqueRestreinte(catalogue);
  EnregistrerTablesMrvRessources(catalogue);
  EnregistrerTableMrv_PrioriteRessourceGroupeDeSalles(catalogue);
  EnregistrerTableMrv_ConvocationConseil(catalogue);
  EnregistrerTableMrv_NaturePunition(catalogue);
  EnregistrerTableMrv_NatureSanction(catalogue);
  // Exemptions and school-life files, after the events their elements point to.
  EnregistrerTableMrv_LieuDossier(catalogue);
  EnregistrerTableMrv_ObjetDossier(catalogue);
  EnregistrerTableMrv_Punition(catalogue);
  // After the punishments it may have given.
  EnregistrerTableMrv_Retard(catalogue);
  // After their natures and motives.
  EnregistrerTableMrv_Sanction(catalogue);
  EnregistrerTableMrv_RelationSanctionSanctionsPrecedentes(catalogue);
  EnregistrerTableMrv_ActeurDossier(catalogue);
  EnregistrerTableMrv_Dossier(catalogue);
  EnregistrerTableMrv_ElementDossier(catalogue);
  // Memos, observations and the infirmary's acts.
  EnregistrerTableMrv_Observation(catalogue);
  // Convocations after their motives, their events after the events they point to.
  EnregistrerTableMrv_ConvocationVieScolaire(catalogue);
  EnregistrerTableMrv_ConvocationVieScolaireEvenement(catalogue);
  EnregistrerTableMrv_InfoMedicale(catalogue);
  EnregistrerTableMrv_RelationDossierInfoMedical(catalogue);
  // The national database's guardians and their pupils, and its teachers' disciplines.
  EnregistrerTableMrv_ResponsableGEP(catalogue);
  EnregistrerTableMrv_RelationEleveGEPResponsableGEP(catalogue);
  EnregistrerTableMrv_RelationProfesseurGEPDisciplineGEP(catalogue);
  EnregistrerTableMrv_Media(catalogue);
  EnregistrerTablesMrvVieScolaire(catalogue);
  EnregistrerTablesMrvEtablissements(catalogue);
  EnregistrerTableMrv_InfosBrevetEleve(catalogue);
  EnregistrerTableMrv_IssueInterventionInfirmerie(catalogue);
  EnregistrerTableMrv_ModeleTravailAFaire(catalogue);
  EnregistrerTableMrv_PassageInfirmerie(catalogue);
  EnregistrerTableMrv_RelationActeMedicalPassageInfirmerie(catalogue);
  EnregistrerTableMrv_RelationSymptomeMedicalPassageInfirmerie(catalogue);
  // Links of classes, forecast classes, national-database groups and councils.
  // Assessments and grades, after the pupils and meta-subjects they point to.
  EnregistrerTableMrv_Competence(catalogue);
  EnregistrerTableMrv_ECTSEleve(catalogue);
  EnregistrerTableMrv_Evaluation(catalogue);
  // The canteen's daily control.
  // The base's operations journal.
  EnregistrerTableMrv_InformationBase(catalogue);
  // Timetable violations, after every resource they name.
  // Small teacher links.
  // How the web spaces are used.
  EnregistrerTablesMrvStatistiques(catalogue);
  // Internships, their sessions and follow-up.
  EnregistrerTablesMrvStages(catalogue);
  // Links of subjects and MEF, the forecast, the establishments' offer,
  // teachers and internships.
  EnregistrerTableMrv_RelationRelationsMatiereMEF(catalogue);
  EnregistrerTablesMrvProfesseurs(catalogue);
  // Families of elements and of ready-made appraisals.
  EnregistrerTablesMrvFamilles(catalogue);
  // Parent-teacher meeting sessions.
  EnregistrerTablesMrvRencontres(catalogue);
  // Internship companies, the functions of their staff and their tutors.
  EnregistrerTableMrv_Entreprise(catalogue);
  EnregistrerTablesMrvEntreprises(catalogue);
  EnregistrerTableMrv_MaitreDeStage(catalogue);
  // Documents, lesson contents, progression folders, reference lists,
  // internship dates and import reports.
  EnregistrerTableMrv_DocJointEleve(catalogue);
  EnregistrerTablesMrvFichiers(catalogue);
  // Quizzes and their publishers, the answers of their runs, assessment and
  // detachment links, digital-textbook links and progression folders.
  EnregistrerTablesMrvNotation(catalogue);
  EnregistrerTableMrv_RelationDossierProgressionElement(catalogue);
  // The journal of sent SMS and the signatures of letters.
  EnregistrerTableMrv_SMSEnvoye(catalogue);
  EnregistrerTableMrv_Signature(catalogue);
  // The pupils' sets of coefficients.
  // The links of homework-book entries to their contents and homework, of documents to them,
  // and of homework to its pupils.
  EnregistrerTableMrv_RelationTravailAFaireEleve(catalogue);
  // The teachers' grading simulations and the classes they cover.
  // The disciplines of forecast structures and the national services of courses.
  EnregistrerTablesMrvCalculateur(catalogue);
  EnregistrerTablesMrvPersonnels(catalogue);
  EnregistrerTablesMrvProfils(catalogue);
  EnregistrerTablesMrvPublication(catalogue);
  EnregistrerTablesMrvReleves(catalogue);
  EnregistrerTablesMrvInternet(catalogue);
  // The base creates them in its own order, which the registrations above
  // need not follow.
  std::vector<TEntreeCatalogueTables> entrees = catalogue.Entrees();
  std::stable_sort(entrees.begin(), entrees.end(),
                   [](const TEntreeCatalogueTables& A, const TEntreeCatalogueTables& B) {
                     return PositionTableMrv(A.Nom) < PositionTableMrv(B.Nom);
                   });
  TCatalogueTablesMrv ordonne;
  for (auto& entree : entrees) ordonne.Enregistrer(std::move(entree));
  return ordonne;
}

}  // namespace

const TCatalogueTablesMrv& CatalogueTablesMrv() {
  static const TCatalogueTablesMrv catalogue = ConstruireCatalogue();
  return catalogue;
}

}  // namespace calvane

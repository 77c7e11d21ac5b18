#include "schooldata/tables/CatalogueTablesMrv.h"

#include <algorithm>

#include "schooldata/absences/TablesMrvAbsences.h"
#include "schooldata/annee/TablesMrvAnnee.h"
#include "schooldata/cahierdetexte/TablesMrvCahierDeTexte.h"
#include "schooldata/calculateur/TableMrv_RelationAssouplissementMatiereRessource.h"
#include "schooldata/calculateur/TableMrv_RelationViolationCours.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/calendrier/TableMrv_PreselectionSemaine.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/calendrier/TablesMrvCalendrier.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "schooldata/competences/TablesMrvCompetences.h"
#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/contacts/TablesMrvContacts.h"
#include "schooldata/courriers/TablesMrvCourriers.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/cours/TablesMrvCours.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "schooldata/dep/TablesMrvDep.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/droits/TablesMrvDroits.h"
#include "schooldata/entreprises/TablesMrvEntreprises.h"
#include "schooldata/equipes/TablesMrvEquipes.h"
#include "schooldata/etablissements/TablesMrvEtablissements.h"
#include "schooldata/familles/TablesMrvFamilles.h"
#include "schooldata/fichiers/TableMrv_RapportDImport.h"
#include "schooldata/fichiers/TableMrv_SourceImportAuto.h"
#include "schooldata/fichiers/TablesMrvFichiers.h"
#include "schooldata/gep/TableMrv_RelationEleveGEPResponsableGEP.h"
#include "schooldata/gep/TableMrv_RelationProfesseurGEPDisciplineGEP.h"
#include "schooldata/gep/TablesMrvGep.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/grille/TableMrv_Recreation.h"
#include "schooldata/grille/TableMrv_Sequence.h"
#include "schooldata/grille/TableMrv_SequenceHoraire.h"
#include "schooldata/grille/TablesMrvGrille.h"
#include "schooldata/historiques/TablesMrvHistoriques.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/journal/TablesMrvJournal.h"
#include "schooldata/matieres/TableMrv_LV1.h"
#include "schooldata/matieres/TableMrv_PoleDisciplinaire.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/matieres/TablesMrvMatieres.h"
#include "schooldata/modalites/TableMrv_ModaliteAffectation.h"
#include "schooldata/modalites/TableMrv_ModaliteService.h"
#include "schooldata/modalites/TableMrv_NatureSupport.h"
#include "schooldata/modalites/TablesMrvModalites.h"
#include "schooldata/niveaux/TablesMrvNiveaux.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_AppreciationGenerique.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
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
#include "schooldata/notation/TablesMrvNotation.h"
#include "schooldata/orientation/TableMrv_AvisOrientation.h"
#include "schooldata/orientation/TableMrv_CommentaireOrientation.h"
#include "schooldata/orientation/TableMrv_Metier.h"
#include "schooldata/orientation/TableMrv_ModeleOrientation.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_RelationOptionEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "schooldata/orientation/TableMrv_SecteurDActivite.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/orientation/TablesMrvOrientation.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationDisciplineStructurePRV.h"
#include "schooldata/previsionnel/TableMrv_RelationProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationServicesPrevisionnels.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/previsionnel/TablesMrvPrevisionnel.h"
#include "schooldata/professeurs/TableMrv_BasesProfesseurs.h"
#include "schooldata/professeurs/TableMrv_IManuel.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelRessource.h"
#include "schooldata/professeurs/TableMrv_RelationProfAHE.h"
#include "schooldata/professeurs/TableMrv_RelationProfMatiere.h"
#include "schooldata/professeurs/TableMrv_RelationProfNiveau.h"
#include "schooldata/professeurs/TableMrv_RelationProfPoleDisciplinaire.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurEtablissementVS.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurProfesseurGEP.h"
#include "schooldata/professeurs/TableMrv_RelationProfsIncompatibles.h"
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "schooldata/professeurs/TableMrv_RelationRemplacantMatiere.h"
#include "schooldata/professeurs/TablesMrvProfesseurs.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_RelationSessionRencontreProfSalle.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/rencontres/TablesMrvRencontres.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/ressources/TablesMrvRessources.h"
#include "schooldata/salles/TablesMrvSalles.h"
#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_SiegeSocial.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/stages/TablesMrvStages.h"
#include "schooldata/statistiques/TableMrv_StatsPageInternet.h"
#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"
#include "schooldata/statistiques/TablesMrvStatistiques.h"
#include "schooldata/tables/OrdreTablesMrv.h"
#include "schooldata/tables/TablesPersonnesMrv.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "schooldata/utilisateurs/TablesMrvUtilisateurs.h"
#include "schooldata/viescolaire/TablesMrvVieScolaire.h"

namespace calvane {

void TCatalogueTablesMrv::CreerTables(TBaseXi& ABase) const {
  for (const auto& entree : FEntrees) ABase.AjouterTable(entree.Creer(ABase));
}

namespace {

TCatalogueTablesMrv ConstruireCatalogue() {
  TCatalogueTablesMrv catalogue;
  // A table comes after the tables its constructor takes.
  EnregistrerTablesMrvContacts(catalogue);
  EnregistrerTableMrv_CoordonneesMemoire(catalogue);
  EnregistrerTablesMrvCalendrier(catalogue);
  EnregistrerTableMrv_Alternance(catalogue);
  EnregistrerTablesMrvAnnee(catalogue);
  EnregistrerTableMrv_PeriodeCalendrier(catalogue);
  EnregistrerTableMrv_PeriodeNotation(catalogue);
  EnregistrerTableMrv_RelationAlternancePeriodeCalendrierCalendrier(catalogue);
  EnregistrerTableMrv_LibelleHoraire(catalogue);
  EnregistrerTableMrv_SequenceHoraire(catalogue);
  EnregistrerTablesMrvGrille(catalogue);
  EnregistrerTablesMrvDep(catalogue);
  // Establishments, pillars, sites and rooms.
  EnregistrerTableMrv_Bulletin(catalogue);
  EnregistrerTablesMrvSalles(catalogue);
  // Subjects, modalities.
  EnregistrerTableMrv_DisciplineGEP(catalogue);
  EnregistrerTableMrv_Discipline(catalogue);
  EnregistrerTableMrv_MetaMatiere(catalogue);
  EnregistrerTableMrv_Matiere(catalogue);
  EnregistrerTableMrv_SousMatiere(catalogue);
  EnregistrerTableMrv_ModaliteAffectation(catalogue);
  EnregistrerTableMrv_ModaliteService(catalogue);
  EnregistrerTableMrv_NatureSupport(catalogue);
  EnregistrerTablesMrvModalites(catalogue);
  // Courses.
  EnregistrerTableMrv_LibelleCours(catalogue);
  EnregistrerTableMrv_Modalite(catalogue);
  EnregistrerTableMrv_Ponderation(catalogue);
  EnregistrerTableMrv_Cours(catalogue);
  EnregistrerTableMrv_RelationAssouplissementMatiereRessource(catalogue);
  EnregistrerTableMrv_EtiquetteCours(catalogue);
  EnregistrerTableMrv_RelationCours(catalogue);
  EnregistrerTableMrv_AutorisationProfesseur(catalogue);
  // Staff rights and user copies; class constraints before the classes that point to them.
  EnregistrerTableMrv_AutorisationPersonnel(catalogue);
  EnregistrerTablesMrvUtilisateurs(catalogue);
  EnregistrerTableMrv_CopieUtilisateur(catalogue);
  EnregistrerTablesPersonnesMrv(catalogue);
  // Letter and SMS templates, absence motives.
  EnregistrerTablesMrvCourriers(catalogue);
  EnregistrerTablesMrv_InternetActualites(catalogue);
  EnregistrerTablesMrv_InternetAgenda(catalogue);
  EnregistrerTablesMrvCahierDeTexte(catalogue);
  // The kinships before the links that name them.
  // MEF relations.
  EnregistrerTablesMrvNiveaux(catalogue);
  EnregistrerTablesMrvMatieres(catalogue);
  // Next year's forecast.
  EnregistrerTableMrv_ClassePrev(catalogue);
  EnregistrerTablesMrvPrevisionnel(catalogue);
  EnregistrerTableMrv_CoursPrevisionnel(catalogue);
  // Orientation.
  EnregistrerTableMrv_Mention(catalogue);
  EnregistrerTableMrv_Nature(catalogue);
  EnregistrerTableMrv_Orientation(catalogue);
  EnregistrerTableMrv_SecteurDActivite(catalogue);
  EnregistrerTablesMrvOrientation(catalogue);
  EnregistrerTableMrv_OrientationEleve(catalogue);
  // Timetable: after the resources its rows point to.
  EnregistrerTablesMrvCours(catalogue);
  EnregistrerTableMrv_DetachementCDT(catalogue);
  EnregistrerTablesMrvGep(catalogue);
  EnregistrerTablesMrvAbsences(catalogue);
  EnregistrerTableMrv_AnnulationCours(catalogue);
  EnregistrerTablesMrvDroits(catalogue);
  // Staff.
  EnregistrerTableMrv_FonctionPersonnel(catalogue);
  EnregistrerTableMrv_Personnel(catalogue);
  EnregistrerTableMrv_RelationPersonnelRessource(catalogue);
  EnregistrerTableMrv_PublicationSurInternet(catalogue);
  // Pupils' memberships of classes and class parts.
  // Results of past years and the identities of those who left.
  EnregistrerTablesMrvHistoriques(catalogue);
  EnregistrerTablesMrvHistoriquesDAutresDossiers(catalogue);
  // Councils and school-life convocations.
  // Grading periods by level and by class.
  EnregistrerTableMrv_RelationNiveauPeriodeNotation(catalogue);
  EnregistrerTableMrv_RelationMetaMatiereEleve(catalogue);
  EnregistrerTablesMrvCompetences(catalogue);
  EnregistrerTableMrv_Recreation(catalogue);
  EnregistrerTableMrv_SaisiePrecision(catalogue);
  EnregistrerTableMrv_RelationPeriodeNotationClasse(catalogue);
  // Restricted teaching teams, digital textbooks and the optimiser's and
  // publisher's settings of resources.
  EnregistrerTablesMrvEquipes(catalogue);
  EnregistrerTableMrv_IManuel(catalogue);
  EnregistrerTablesMrvRessources(catalogue);
  // Exemptions and school-life files, after the events their elements point to.
  // After the punishments it may have given.
  // After their natures and motives.
  // Memos, observations and the infirmary's acts.
  // Convocations after their motives, their events after the events they point to.
  // The national database's guardians and their pupils, and its teachers' disciplines.
  EnregistrerTableMrv_ResponsableGEP(catalogue);
  EnregistrerTableMrv_RelationEleveGEPResponsableGEP(catalogue);
  EnregistrerTableMrv_RelationProfesseurGEPDisciplineGEP(catalogue);
  EnregistrerTablesMrvVieScolaire(catalogue);
  EnregistrerTableMrv_OffreDeStage(catalogue);
  EnregistrerTablesMrvEtablissements(catalogue);
  EnregistrerTableMrv_ModeleOrientation(catalogue);
  EnregistrerTableMrv_JeuCoefficient(catalogue);
  EnregistrerTableMrv_ItemLivretScolaire(catalogue);
  EnregistrerTableMrv_InfosDemandeRemplacement(catalogue);
  // Links of classes, forecast classes, national-database groups and councils.
  // Assessments and grades, after the pupils and meta-subjects they point to.
  EnregistrerTableMrv_Service(catalogue);
  EnregistrerTableMrv_RelationPeriodeNotationService(catalogue);
  EnregistrerTableMrv_Devoir(catalogue);
  EnregistrerTableMrv_CoefficientGeneral(catalogue);
  EnregistrerTableMrv_LivretScolaire(catalogue);
  EnregistrerTableMrv_AvisChefDEtablissement(catalogue);
  EnregistrerTableMrv_AvisOrientation(catalogue);
  EnregistrerTableMrv_PoleDisciplinaire(catalogue);
  EnregistrerTableMrv_ExecutionQCM(catalogue);
  // The canteen's daily control.
  // The base's operations journal.
  EnregistrerTablesMrvJournal(catalogue);
  // Timetable violations, after every resource they name.
  EnregistrerTableMrv_Violation(catalogue);
  EnregistrerTableMrv_RelationViolationCours(catalogue);
  // Small teacher links.
  EnregistrerTableMrv_RelationProfsIncompatibles(catalogue);
  EnregistrerTableMrv_RelationProfAHE(catalogue);
  EnregistrerTableMrv_RelationRemplacantMatiere(catalogue);
  // How the web spaces are used.
  EnregistrerTableMrv_StatsPageInternet(catalogue);
  EnregistrerTablesMrvStatistiques(catalogue);
  // Internships, their sessions and follow-up.
  EnregistrerTableMrv_TypeDeStage(catalogue);
  EnregistrerTablesMrvStages(catalogue);
  EnregistrerTableMrv_Stage(catalogue);
  EnregistrerTableMrv_SuiviStage(catalogue);
  // Links of subjects and MEF, the forecast, the establishments' offer,
  // teachers and internships.
  EnregistrerTableMrv_RelationServicePrevisionnelMatiereMEF(catalogue);
  EnregistrerTableMrv_RelationStructureServiceClassePrev(catalogue);
  EnregistrerTableMrv_RelationProfesseurPrevisionnel(catalogue);
  EnregistrerTableMrv_RelationOrientationEtablissement(catalogue);
  EnregistrerTableMrv_RelationSpecialiteEtablissement(catalogue);
  EnregistrerTableMrv_RelationProgressionProfesseur(catalogue);
  EnregistrerTableMrv_RelationStageMaitreDeStage(catalogue);
  EnregistrerTableMrv_RelationStageProfesseur(catalogue);
  EnregistrerTableMrv_RelationSessionDeStageRessource(catalogue);
  EnregistrerTableMrv_RelationStagePeriodeNotation(catalogue);
  EnregistrerTablesMrvProfesseurs(catalogue);
  EnregistrerTableMrv_RelationProfesseurEtablissementVS(catalogue);
  EnregistrerTableMrv_RelationProfesseurProfesseurGEP(catalogue);
  // Families of elements and of ready-made appraisals.
  EnregistrerTablesMrvFamilles(catalogue);
  // Parent-teacher meeting sessions.
  EnregistrerTableMrv_SessionRencontre(catalogue);
  EnregistrerTableMrv_RelationClasseSessionRencontre(catalogue);
  EnregistrerTableMrv_Rencontre(catalogue);
  EnregistrerTablesMrvRencontres(catalogue);
  EnregistrerTableMrv_RelationSessionRencontreProfSalle(catalogue);
  // Internship companies, the functions of their staff and their tutors.
  EnregistrerTablesMrvEntreprises(catalogue);
  // Documents, lesson contents, progression folders, reference lists,
  // internship dates and import reports.
  EnregistrerTableMrv_DatesStage(catalogue);
  EnregistrerTablesMrvFichiers(catalogue);
  // Quizzes and their publishers, the answers of their runs, assessment and
  // detachment links, digital-textbook links and progression folders.
  EnregistrerTablesMrvNotation(catalogue);
  EnregistrerTableMrv_QCM(catalogue);
  EnregistrerTableMrv_RelationDetachementCDTRessource(catalogue);
  // The journal of sent SMS and the signatures of letters.
  // The pupils' sets of coefficients.
  // The links of homework-book entries to their contents and homework, of documents to them,
  // and of homework to its pupils.
  // The teachers' grading simulations and the classes they cover.
  EnregistrerTableMrv_Simulation(catalogue);
  EnregistrerTableMrv_RelationClasseSimulation(catalogue);
  // The disciplines of forecast structures and the national services of courses.
  EnregistrerTableMrv_RelationDisciplineStructurePRV(catalogue);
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

#include "schooldata/base/BaseXiMrv.h"

#include "foundation/serialisation/InfoType.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/Requetes_AbsenceRepas.h"
#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/absences/Requetes_AnnulationsCours.h"
#include "schooldata/absences/Requetes_Retard.h"
#include "schooldata/absences/Requetes_SuiviAbsenceRetard.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/cahierdetexte/GenreClasseurEdition.h"
#include "schooldata/cahierdetexte/GenreElementCDT.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"
#include "schooldata/calendrier/AbonnementGrilleDomaines.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/Requetes_JourFerie.h"
#include "schooldata/calendrier/Requetes_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/classes/Requetes_Classe.h"
#include "schooldata/classes/Requetes_PartieDeClasse.h"
#include "schooldata/classes/Requetes_Partition.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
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
#include "schooldata/competences/TypeGenreEvaluation.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/Requetes_Coordonnees.h"
#include "schooldata/contacts/Requetes_Pays.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/courriers/RequetesCP_Message.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/cours/Requetes_Alternance.h"
#include "schooldata/cours/Requetes_CacheOccupation.h"
#include "schooldata/cours/Requetes_CacheRessourceOccupation.h"
#include "schooldata/cours/Requetes_CalculDisponibilite.h"
#include "schooldata/cours/Requetes_Contraintes.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/Requetes_Disponibilite.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/Requetes_EtiquetteCours.h"
#include "schooldata/cours/Requetes_GAEV.h"
#include "schooldata/cours/Requetes_Modalite.h"
#include "schooldata/cours/Requetes_SaisiePrecision.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/dep/ParametresDEP.h"
#include "schooldata/dep/Requetes_DEP.h"
#include "schooldata/droits/Requetes_PrecisionDroit.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/eleves/Requetes_DossierMedicalEleve.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/Requetes_PassageInfirmerie.h"
#include "schooldata/eleves/Requetes_RegimeEleve.h"
#include "schooldata/eleves/Requetes_StatutEleve.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "schooldata/eleves/TableMrv_StatutEleve.h"
#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/entreprises/TableMrv_RelationEntrepriseMetier.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/etablissements/Requetes_EtablissementBase.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/familles/TableMrv_SousFamille.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/gep/Requetes_Sconet.h"
#include "schooldata/gep/Requetes_ServiceGEP.h"
#include "schooldata/gep/Requetes_StructuresGEP.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/gep/TableMrv_RelationCoursServiceGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/Requetes_Contrat.h"
#include "schooldata/groupes/Requetes_Effectif.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/internet/GenreInternetPublic.h"
#include "schooldata/internet/Requetes_Actualite.h"
#include "schooldata/internet/Requetes_Agenda.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/matieres/Requetes_Matiere.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/niveaux/Requetes_Niveau.h"
#include "schooldata/niveaux/Requetes_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/notation/Requetes_Appreciation.h"
#include "schooldata/notation/Requetes_Brevet.h"
#include "schooldata/notation/Requetes_Bulletin.h"
#include "schooldata/notation/Requetes_Coefficient.h"
#include "schooldata/notation/Requetes_Devoir.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/Requetes_LivretScolaire.h"
#include "schooldata/notation/Requetes_Notation.h"
#include "schooldata/notation/Requetes_PeriodeNotation.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/orientation/Requetes_Orientation.h"
#include "schooldata/orientation/TableMrv_Metier.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/parametres/ParametresBrevet.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ParametresDalvarin.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/parametres/Requetes_SuppressionArticleDalvarin.h"
#include "schooldata/personnels/Requetes_Personnel.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/previsionnel/Requetes_CoursPrevisionnel.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/professeurs/Requetes_Inspecteur.h"
#include "schooldata/professeurs/Requetes_Professeur.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfAHE.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/rencontres/Requetes_Rencontres.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/Requetes_Profession.h"
#include "schooldata/responsables/TableMrv_LienParente.h"
#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/responsables/TableMrv_Situation.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/ressources/Requetes_ModificationRessource.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/salles/Requetes_Salle.h"
#include "schooldata/salles/Requetes_Site.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/stages/Requetes_SessionDeStage.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_SiegeSocial.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/statistiques/Requetes_StatsUtilisateurInternet.h"
#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/LiensTablesExterieures.h"
#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/viescolaire/Requetes_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/Requetes_Dispense.h"
#include "schooldata/viescolaire/Requetes_ElementDossier.h"
#include "schooldata/viescolaire/Requetes_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/Requetes_MemoEleve.h"
#include "schooldata/viescolaire/Requetes_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/Requetes_Punition.h"
#include "schooldata/viescolaire/Requetes_Sanction.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"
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
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "schooldata/viescolaire/TableMrv_RelationSanctionSanctionsPrecedentes.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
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
#include "schooldata/visu/TablesRequetesVisu.h"

namespace calvane {

namespace {

// One value of a kind enumeration and the table class it designates.
template <class E>
struct TAssociationGenreMrv {
  E Valeur;
  const TClasse& (*Classe)();
};

template <class E>
void AssocierGenresMrv(TBaseXi& ABase, std::initializer_list<TAssociationGenreMrv<E>> AListe) {
  for (const auto& association : AListe)
    ABase.AssocParGenre().Associer(&InfoType<E>(), static_cast<int64_t>(association.Valeur),
                                   ABase.GetTableFromType(association.Classe()));
}

}  // namespace

void TBaseXiMrv::CreerTables() {
  CatalogueTablesMrv().CreerTables(*this);
}

void TBaseXiMrv::InitialiserAssociationsParGenre() {
  AssocierGenresMrv<TypeGenreRessource>(*this,
                                        {{Professeur, &TXiProfesseur::ClasseStatique},
                                         {Classe, &TXiClasse::ClasseStatique},
                                         {Salle, &TXiSalle::ClasseStatique},
                                         {PartieDivision, &TXiPartieDeClasse::ClasseStatique},
                                         {Groupe, &TXiGroupe::ClasseStatique}});
  AssocierGenresMrv<TypeGenreRessourceEx>(*this, {{ProfesseurEx, &TXiProfesseur::ClasseStatique},
                                                  {GroupeEx, &TXiGroupe::ClasseStatique},
                                                  {ClasseEx, &TXiClasse::ClasseStatique},
                                                  {PartieEx, &TXiPartieDeClasse::ClasseStatique},
                                                  {SalleEx, &TXiSalle::ClasseStatique},
                                                  {EleveEx, &TXiEleve::ClasseStatique},
                                                  {ResponsableEx, &TXiResponsable::ClasseStatique},
                                                  {PersonnelEx, &TXiPersonnel::ClasseStatique}});
  AssocierGenresMrv<TypeGenreIndividu>(
      *this, {{GI_Professeur, &TXiProfesseur::ClasseStatique},
              {GI_Responsable, &TXiResponsable::ClasseStatique},
              {GI_IPR, &TXiInspecteurPedagogique::ClasseStatique},
              {GI_Personnel, &TXiPersonnel::ClasseStatique},
              {GI_Eleve, &TXiEleve::ClasseStatique},
              {GI_MaitreDeStage, &TXiMaitreDeStage::ClasseStatique},
              {GI_ResponsableEntreprise, &TXiEntreprise::ClasseStatique},
              {GI_PersonnelEntreprise, &TXiMaitreDeStage::ClasseStatique}});
  AssocierGenresMrv<TypeGenreIndividuAuteur>(
      *this, {{GIA_Inspecteur, &TXiInspecteurPedagogique::ClasseStatique},
              {GIA_Personnel, &TXiPersonnel::ClasseStatique},
              {GIA_Professeur, &TXiProfesseur::ClasseStatique},
              {GIA_ProfesseurHistorique, &TXiProfesseurHistorique::ClasseStatique},
              {GIA_PersonnelHistorique, &TXiPersonnelHistorique::ClasseStatique}});
  AssocierGenresMrv<TypeGenreProprietaireDocJointEleve>(
      *this, {{GPDJE_Professeur, &TXiProfesseur::ClasseStatique},
              {GPDJE_Personnel, &TXiPersonnel::ClasseStatique},
              {GPDJE_Responsable, &TXiResponsable::ClasseStatique},
              {GPDJE_MaitreDeStage, &TXiMaitreDeStage::ClasseStatique}});
  AssocierGenresMrv<TypeParticipantConseil>(*this,
                                            {{PC_Professeur, &TXiProfesseur::ClasseStatique},
                                             {PC_Eleve, &TXiEleve::ClasseStatique},
                                             {PC_Responsable, &TXiResponsable::ClasseStatique},
                                             {PC_Personnel, &TXiPersonnel::ClasseStatique}});
  AssocierGenresMrv<TypeGenreRencontre>(*this, {{GR_Session, &TXiSessionRencontre::ClasseStatique},
                                                {GR_Professeur, &TXiProfesseur::ClasseStatique},
                                                {GR_Responsable, &TXiResponsable::ClasseStatique},
                                                {GR_Rencontre, &TXiRencontre::ClasseStatique}});
  AssocierGenresMrv<TypeGenreEleveHistorique>(
      *this, {{EH_Eleve, &TXiEleve::ClasseStatique},
              {EH_EleveHistorique, &TXiEleveHistorique::ClasseStatique}});
  AssocierGenresMrv<TypeGenreProfesseurHistorique>(
      *this, {{PH_Professeur, &TXiProfesseur::ClasseStatique},
              {PH_ProfesseurHistorique, &TXiProfesseurHistorique::ClasseStatique}});
  AssocierGenresMrv<TypeGenreClasseHistorique>(
      *this, {{CH_Classe, &TXiClasse::ClasseStatique},
              {CH_ClasseHistorique, &TXiClasseHistorique::ClasseStatique}});
  AssocierGenresMrv<TypeGenreGenerationAutomatiquePartie>(
      *this, {{GAPMatiere, &TXiMatiere::ClasseStatique}});
  AssocierGenresMrv<TypeGenreAbsenceRetard>(
      *this, {{GAR_Absence, &TXiAbsenceEleve::ClasseStatique},
              {GAR_Retard, &TXiRetard::ClasseStatique},
              {GAR_AbsenceRepas, &TXiAbsenceRepas::ClasseStatique},
              {GAR_AbsenceInternat, &TXiAbsenceInternat::ClasseStatique}});
  AssocierGenresMrv<TypeGenreService>(*this, {{GS_SousMatiere, &TXiSousMatiere::ClasseStatique},
                                              {GS_Matiere, &TXiMatiere::ClasseStatique}});
  AssocierGenresMrv<TypeGenreArticleDispo>(*this, {{GA_Professeur, &TXiProfesseur::ClasseStatique},
                                                   {GA_Classe, &TXiClasse::ClasseStatique},
                                                   {GA_Salle, &TXiSalle::ClasseStatique},
                                                   {GA_Cours, &TXiCours::ClasseStatique}});
  AssocierGenresMrv<TypeCauseAnnulationCours>(*this,
                                              {{cacAbsence, &TXiAbsenceRessource::ClasseStatique}});
  AssocierGenresMrv<TypeGenrePrecisionDroitPour>(
      *this, {{GPDP_GroupeUtilisateur, &TXiCopieGroupeUtilisateur::ClasseStatique},
              {GPDP_Utilisateur, &TXiCopieUtilisateur::ClasseStatique},
              {GPDP_ProfilProfesseur, &TXiAutorisationProfesseur::ClasseStatique},
              {GPDP_Professeur, &TXiProfesseur::ClasseStatique}});
  AssocierGenresMrv<TypeGenrePrecisionDroitSur>(
      *this, {{GPDS_Cours, &TXiCours::ClasseStatique}, {GPDS_Salle, &TXiSalle::ClasseStatique}});
  AssocierGenresMrv<TypeGenreProprietaireQuestionnaire>(
      *this, {{GPQ_Professeur, &TXiProfesseur::ClasseStatique},
              {GPQ_Personnel, &TXiPersonnel::ClasseStatique},
              {GPQ_Editeur, &TXiQCMEditeur::ClasseStatique}});
  AssocierGenresMrv<TypeGenreRepondantQuestionnaire>(
      *this,
      {{GRQ_Eleve, &TXiEleve::ClasseStatique}, {GRQ_Responsable, &TXiResponsable::ClasseStatique}});
  AssocierGenresMrv<TypeGenreElementCDT>(
      *this, {{tGECDT_ContenuDeCours, &TXiContenuDeCours::ClasseStatique},
              {tGECDT_TravailAFaire, &TXiTravailAFaire::ClasseStatique}});
  AssocierGenresMrv<TypeGenreClasseurEdition>(
      *this, {{GCE_CahierDeTexte, &TXiCahierDeTexte::ClasseStatique},
              {GCE_Progression, &TXiDossierProgression::ClasseStatique}});
  // The users of each web space; the common and mobile spaces have no table of their own.
  AssocierGenresMrv<TypeGenreEspace>(*this,
                                     {{Espace_Professeur, &TXiProfesseur::ClasseStatique},
                                      {Espace_Parent, &TXiResponsable::ClasseStatique},
                                      {Espace_Eleve, &TXiEleve::ClasseStatique},
                                      {Espace_Entreprise, &TXiMaitreDeStage::ClasseStatique},
                                      {Espace_Academie, &TXiInspecteurPedagogique::ClasseStatique},
                                      {Espace_Etablissement, &TXiPersonnel::ClasseStatique}});
  AssocierGenresMrv<TypeGenreProprietaireIManuel>(
      *this,
      {{PIM_Professeur, &TXiProfesseur::ClasseStatique}, {PIM_Eleve, &TXiEleve::ClasseStatique}});
  AssocierGenresMrv<TypeGenreIndividuAuteur>(
      *this, {{GIA_Inspecteur, &TXiInspecteurPedagogique::ClasseStatique},
              {GIA_Personnel, &TXiPersonnel::ClasseStatique},
              {GIA_Professeur, &TXiProfesseur::ClasseStatique},
              {GIA_ProfesseurHistorique, &TXiProfesseurHistorique::ClasseStatique},
              {GIA_PersonnelHistorique, &TXiPersonnelHistorique::ClasseStatique}});

  // Families, national-database links, publication, councils and school life.
  AssocierGenresMrv<TypeGenreRelationRessourceGEP>(
      *this, {{tgr_ClassePartie, &TXiDivisionGEP::ClasseStatique},
              {tgr_GroupeComposante, &TXiGroupeGEP::ClasseStatique}});
  AssocierGenresMrv<TypeGenreFamille>(*this, {{FAM_Professeur, &TXiProfesseur::ClasseStatique},
                                              {FAM_Classe, &TXiClasse::ClasseStatique},
                                              {FAM_Matiere, &TXiMatiere::ClasseStatique},
                                              {FAM_Groupe, &TXiGroupe::ClasseStatique},
                                              {FAM_Cours, &TXiCours::ClasseStatique},
                                              {FAM_Eleve, &TXiEleve::ClasseStatique},
                                              {FAM_Salle, &TXiSalle::ClasseStatique}});
  AssocierGenresMrv<TypeCorrespondanceRessourceZav>(*this,
                                                    {{MatiereZav, &TXiMatiere::ClasseStatique},
                                                     {ProfZav, &TXiProfesseur::ClasseStatique},
                                                     {ClasseZav, &TXiClasse::ClasseStatique},
                                                     {GroupeZav, &TXiGroupe::ClasseStatique}});
  AssocierGenresMrv<TypeGenreGroupeServiceGEP>(
      *this, {{EstUneDivisionGEP, &TXiDivisionGEP::ClasseStatique},
              {EstUnGroupeGEP, &TXiGroupeGEP::ClasseStatique}});
  AssocierGenresMrv<TypeGenreInternetPublic>(
      *this, {{InternetPublic_Classe, &TXiClasse::ClasseStatique},
              {InternetPublic_Groupe, &TXiGroupe::ClasseStatique},
              {InternetPublic_Professeur, &TXiProfesseur::ClasseStatique},
              {InternetPublic_Parent, &TXiResponsable::ClasseStatique},
              {InternetPublic_Eleve, &TXiEleve::ClasseStatique},
              {InternetPublic_MaitreDeStage, &TXiMaitreDeStage::ClasseStatique},
              {InternetPublic_Inspecteur, &TXiInspecteurPedagogique::ClasseStatique},
              {InternetPublic_Personnel, &TXiPersonnel::ClasseStatique}});
  AssocierGenresMrv<TypeGenreInternetEvenement>(
      *this, {{GIE_ConseilDeClasse, &TXiConseilDeClasse::ClasseStatique},
              {GIE_Rencontre, &TXiRencontre::ClasseStatique}});
  AssocierGenresMrv<TypeGenreConvocationConseil>(
      *this, {{GCC_President, &TXiPersonnel::ClasseStatique},
              {GCC_Eleve, &TXiEleve::ClasseStatique},
              {GCC_Responsable, &TXiResponsable::ClasseStatique},
              {GCC_AutrePersonnel, &TXiPersonnel::ClasseStatique}});
  AssocierGenresMrv<TypeGenreConvocationVieScolaire>(
      *this, {{CVS_Retard, &TXiRetard::ClasseStatique},
              {CVS_Absence, &TXiAbsenceEleve::ClasseStatique},
              {CVS_Observation, &TXiObservationIndividuEleve::ClasseStatique},
              {CVS_Punition, &TXiPunition::ClasseStatique}});
  AssocierGenresMrv<TypeGenreElementDossier>(
      *this, {{GE_Absence, &TXiAbsenceEleve::ClasseStatique},
              {GE_Retard, &TXiRetard::ClasseStatique},
              {GE_Dispense, &TXiDispense::ClasseStatique},
              {GE_Punition, &TXiPunition::ClasseStatique},
              {GE_Sanction, &TXiSanction::ClasseStatique},
              {GE_Communication, &TXiCommunication::ClasseStatique},
              {GE_ConvocationVS, &TXiConvocationVieScolaire::ClasseStatique}});
  AssocierGenresMrv<TypeGenreAbsenceRetard>(
      *this, {{GAR_Absence, &TXiAbsenceEleve::ClasseStatique},
              {GAR_Retard, &TXiRetard::ClasseStatique},
              {GAR_AbsenceRepas, &TXiAbsenceRepas::ClasseStatique},
              {GAR_AbsenceInternat, &TXiAbsenceInternat::ClasseStatique}});
  AssocierGenresMrv<TypeGenreEvaluation>(
      *this, {{tGE_Evaluation, &TXiEvaluation::ClasseStatique},
              {tGE_EvaluationHistorique, &TXiEvaluationHistorique::ClasseStatique}});
  AssocierGenresMrv<TypeGenreEvenementVS>(
      *this, {{GEVS_DossierVS, &TXiDossier::ClasseStatique},
              {GEVS_Stage, &TXiStage::ClasseStatique},
              {GEVS_SuiviStage, &TXiSuiviStage::ClasseStatique},
              {GEVS_Punition, &TXiPunition::ClasseStatique},
              {GEVS_Sanction, &TXiSanction::ClasseStatique},
              {GEVS_Dispense, &TXiDispense::ClasseStatique},
              {GEVS_OrientationEleve, &TXiOrientationEleve::ClasseStatique},
              {GEVS_AbsenceEleve, &TXiAbsenceEleve::ClasseStatique},
              {GEVS_Retard, &TXiRetard::ClasseStatique},
              {GEVS_MemoEleve, &TXiMemoEleve::ClasseStatique}});
}

template <class R, class... A>
R& TBaseXiMrv::CreerRequetesMrv(A&&... AArguments) {
  auto requetes = CreerPossede<R>(std::forward<A>(AArguments)...);
  R& resultat = *requetes;
  FRequetesParClasse[&R::ClasseStatique()] = &resultat;
  FClassesRequetes.push_back(&R::ClasseStatique());
  AjouterRequetes(std::move(requetes));
  return resultat;
}

void TBaseXiMrv::CreerRequetes() {
  // In their fixed order, each query object after every query object it is
  // given; what is attached afterwards only completes objects already made.
  auto& annee = ParametresDeBase<TParametresAnnee>(*this);
  auto& grille = ParametresDeBase<TParametresGrille>(*this);
  auto& calendriers = TableDeBase<TXiCalendrier>(*this);
  auto& periodesCalendrier = TableDeBase<TXiPeriodeCalendrier>(*this);
  auto& relationsCalendrier = TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(*this);
  auto& feries = TableDeBase<TXiJourFerie>(*this);
  auto& cours = TableDeBase<TXiCours>(*this);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*this);
  auto& substitutsLiens = TableDeBase<TXiRelationCoursSubstitut>(*this);
  auto& annulations = TableDeBase<TXiAnnulationCours>(*this);
  auto& alternancesTable = TableDeBase<TXiAlternance>(*this);
  auto& matieres = TableDeBase<TXiMatiere>(*this);
  auto& professeurs = TableDeBase<TXiProfesseur>(*this);
  auto& classes = TableDeBase<TXiClasse>(*this);
  auto& groupes = TableDeBase<TXiGroupe>(*this);
  auto& parties = TableDeBase<TXiPartieDeClasse>(*this);
  auto& partitions = TableDeBase<TXiPartition>(*this);
  auto& salles = TableDeBase<TXiSalle>(*this);
  auto& relationsSalles = TableDeBase<TXiRelationSalles>(*this);
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(*this);

  auto& configuration = ParametresDeBase<TParametresConfiguration>(*this);
  auto& authentifiants = TableDeBase<TXiAuthentifiant>(*this);
  auto& tableCoordonnees = TableDeBase<TXiCoordonnees>(*this);
  auto& villes = TableDeBase<TXiVille>(*this);
  auto& pays = TableDeBase<TXiPays>(*this);
  auto& departements = TableDeBase<TXiDepartement>(*this);
  auto& absencesRessources = TableDeBase<TXiAbsenceRessource>(*this);

  auto& alternances = CreerRequetesMrv<TRequetesAlternance>(
      alternancesTable, calendriers, cours, periodesCalendrier, relationsCalendrier);
  FAlternanceDeCours = [&alternances, &cours](uint32_t ACours) {
    return alternances.AlternanceDeCours(cours.Donnees(ACours));
  };
  CreerRequetesMrv<TRequetesAppreciation>(
      TableDeBase<TXiAppreciation>(*this), TableDeBase<TXiRelationPeriodeNotationClasse>(*this),
      TableDeBase<TXiBulletin>(*this), TableDeBase<TXiAppreciationAnnuelle>(*this),
      TableDeBase<TXiService>(*this));
  CreerRequetesMrv<TRequetesAuthentifiantEleve>(authentifiants, configuration,
                                                TableDeBase<TXiEleve>(*this));
  CreerRequetesMrv<TRequetesAuthentifiantInspecteur>(authentifiants, configuration,
                                                     TableDeBase<TXiInspecteurPedagogique>(*this));
  CreerRequetesMrv<TRequetesAuthentifiantMaitreDeStage>(authentifiants, configuration,
                                                        TableDeBase<TXiMaitreDeStage>(*this));
  CreerRequetesMrv<TRequetesAuthentifiantPersonnel>(authentifiants, configuration,
                                                    TableDeBase<TXiPersonnel>(*this));
  CreerRequetesMrv<TRequetesAuthentifiantProfesseur>(authentifiants, configuration, professeurs);
  CreerRequetesMrv<TRequetesAuthentifiantResponsable>(authentifiants, configuration,
                                                      TableDeBase<TXiResponsable>(*this));
  CreerRequetesMrv<TRequetesCalculMoyenne>(ParametresDeBase<TParametresNotation>(*this));
  auto& coefficients = CreerRequetesMrv<TRequetesCoefficient>(
      TableDeBase<TXiService>(*this), TableDeBase<TXiPeriodeNotation>(*this),
      TableDeBase<TXiCoefficientGeneral>(*this));
  CreerRequetesMrv<TRequetesContraintes>(professeurs, salles, groupes, parties,
                                         TableDeBase<TXiContraintesClasse>(*this), classes,
                                         TableDeBase<TXiContraintesProfesseur>(*this));
  CreerRequetesMrv<TRequetesContrat>(classes, LiensTablesExterieures(*this),
                                     TableDeBase<TXiDivisionGEP>(*this), groupes, composantes);
  CreerRequetesMrv<TRequetesConvocationVieScolaire>(
      TableDeBase<TXiConvocationVieScolaire>(*this),
      TableDeBase<TXiConvocationVieScolaireEvenement>(*this));
  auto& coordonnees =
      CreerRequetesMrv<TRequetesCoordonnees>(tableCoordonnees, villes, pays, departements);
  CreerRequetesMrv<TRequetesCoursPrevisionnel>(TableDeBase<TXiCoursPrevisionnel>(*this),
                                               TableDeBase<TXiServicePrevisionnel>(*this),
                                               TableDeBase<TXiClassePrev>(*this));
  CreerRequetesMrv<TRequetesDEP>(TableDeBase<TXiDemiJourneeFermeeDEP>(*this), annee,
                                 ParametresDeBase<TParametresDEP>(*this));
  auto& requetesDevoirs = CreerRequetesMrv<TRequetesDevoir>(
      TableDeBase<TXiDevoir>(*this), TableDeBase<TXiNoteDEleve>(*this),
      TableDeBase<TXiRelationPeriodeNotationClasse>(*this),
      TableDeBase<TXiRelationDevoirService>(*this), TableDeBase<TXiService>(*this));
  auto& domaines = CreerRequetesMrv<TRequetesDomaines>(calendriers, periodesCalendrier,
                                                       relationsCalendrier, feries, annee, grille);
  AbonnerDomainesAuxChangementsGrille(Invocateurs(), domaines);
  CreerRequetesMrv<TRequetesDossierMedicalEleve>(
      TableDeBase<TXiEleve>(*this), TableDeBase<TXiRelationDossierInfoMedical>(*this),
      TableDeBase<TXiInfoMedicale>(*this), TableDeBase<TXiDossierMedical>(*this));
  auto& eleves = CreerRequetesMrv<TRequetesEleve>(
      annee, classes, groupes, parties, composantes,
      TableDeBase<TXiRelationPersonnelRessource>(*this),
      TableDeBase<TXiRelationRessourceEleve>(*this), TableDeBase<TXiHistorique>(*this),
      TableDeBase<TXiEleve>(*this), TableDeBase<TXiNiveau>(*this),
      TableDeBase<TXiPeriodeNotation>(*this));
  FRequetesEleve = &eleves;
  eleves.AttacherInfosLivretScolaire(TableDeBase<TXiInfosLivretScolaireEleve>(*this));
  CreerRequetesMrv<TRequetesActualite>(TableDeBase<TXiInternetInfosDiverses>(*this),
                                       TableDeBase<TXiInternetRelationActualitePublic>(*this),
                                       TableDeBase<TXiInternetReponseQuest>(*this), eleves);
  CreerRequetesMrv<TRequetesBulletin>(TableDeBase<TXiBulletin>(*this), eleves,
                                      TableDeBase<TXiRelationPeriodeNotationClasse>(*this),
                                      TableDeBase<TXiPeriodeNotation>(*this));
  CreerRequetesMrv<TRequetesEffectif>(groupes, classes, parties, composantes, liens, eleves);
  auto& tableEtablissements = TableDeBase<TXiEtablissement>(*this);
  auto& etablissements = CreerRequetesMrv<TRequetesEtablissement>(
      tableEtablissements, tableCoordonnees, villes, pays, departements, coordonnees);
  CreerRequetesMrv<TRequetesEtablissementBase>(tableEtablissements,
                                               TableDeBase<TXiEtablissementBase>(*this),
                                               tableCoordonnees, coordonnees, etablissements);
  auto& requetesGroupes = CreerRequetesMrv<TRequetesGroupe>(
      annee, classes, groupes, TableDeBase<TXiNiveau>(*this), parties, composantes,
      TableDeBase<TXiRelationPersonnelRessource>(*this), eleves);
  auto& gaev = CreerRequetesMrv<TRequetesGAEV>(cours, parties, liens, eleves);
  CreerRequetesMrv<TRequetesIndisponibiliteParticipantConseil>(
      TableDeBase<TXiIndisponibiliteParticipantConseil>(*this));
  CreerRequetesMrv<TRequetesInspecteur>(TableDeBase<TXiDiscipline>(*this),
                                        TableDeBase<TXiRelationInspecteurDiscipline>(*this),
                                        TableDeBase<TXiRelationProfesseurDiscipline>(*this),
                                        TableDeBase<TXiInspecteurPedagogique>(*this));
  CreerRequetesMrv<TRequetesMatiere>(TTablesRequetesMatiere{
      .Matieres = matieres,
      .SousMatieres = TableDeBase<TXiSousMatiere>(*this),
      .Services = &TableDeBase<TXiService>(*this),
      .Cours = cours,
      .MatieresEleve = TableDeBaseParNomClasse(*this, "TXiRelationMatiereEleve"),
      .Historiques = &TableDeBase<TXiHistorique>(*this),
      .Evaluations = TableDeBaseParNomClasse(*this, "TXiEvaluation"),
      .HistoriquesEvaluation = TableDeBaseParNomClasse(*this, "TXiEvaluationHistorique"),
      .Classes = classes,
      .RelationsClasseMEF = TableDeBaseParNomClasse(*this, "TXiRelationClasseMEF"),
      .RelationsMatiereMEF = TableDeBaseParNomClasse(*this, "TXiRelationMatiereMEF"),
      .RelationsMatiereMatiereGEP = TableDeBase<TXiRelationMatiereMatiereGEP>(*this),
      .RelationsDivisionMEFGEP = TableDeBaseParNomClasse(*this, "TXiRelationDivisionMEFGEP"),
      .RelationsMatiereMEFGEP = TableDeBaseParNomClasse(*this, "TXiRelationMatiereMEFGEP"),
      .QCM = TableDeBaseParNomClasse(*this, "TXiQCM")});
  CreerRequetesMrv<TRequetesMemoEleve>(TableDeBase<TXiMemoEleve>(*this),
                                       ParametresDeBase<TParametresAbsenceEleve>(*this), annee);
  CreerRequetesMrv<TRequetesMessage>(
      TableDeBase<TXiLettreType>(*this), TableDeBase<TXiLettreEnvoyee>(*this),
      TableDeBase<TXiFichierExterne>(*this), TableDeBase<TXiSMSType>(*this));
  auto& modalites = CreerRequetesMrv<TRequetesModalite>(TableDeBase<TXiModalite>(*this), cours,
                                                        TableDeBase<TXiModaliteGEP>(*this));
  CreerRequetesMrv<TRequetesOrientation>(TableDeBase<TXiOrientationEleve>(*this), eleves);
  auto& partiesDeClasse = CreerRequetesMrv<TRequetesPartieDeClasse>(parties, partitions, liens);
  CreerRequetesMrv<TRequetesPartition>(parties, partitions, partiesDeClasse);
  CreerRequetesMrv<TRequetesPays>(pays, TableDeBase<TXiEleve>(*this),
                                  TableDeBase<TXiEleveGEP>(*this),
                                  TableDeBase<TXiResponsable>(*this), professeurs);
  CreerRequetesMrv<TRequetesPeriodeCalendrier>(periodesCalendrier, annee, relationsCalendrier,
                                               calendriers);
  CreerRequetesMrv<TRequetesPeriodeNotation>(TableDeBase<TXiPeriodeNotation>(*this), classes,
                                             TableDeBase<TXiSessionConseil>(*this));
  CreerRequetesMrv<TRequetesPersonnel>(
      requetesGroupes, TableDeBase<TXiRelationPersonnelRessource>(*this), groupes, classes);
  auto& places = CreerRequetesMrv<TRequetesPlaces>(feries, TableDeBase<TXiLibelleHoraire>(*this),
                                                   grille, annee);
  CreerRequetesMrv<TRequetesClasse>(annee, classes, TableDeBase<TXiPeriodeNotation>(*this),
                                    TableDeBase<TXiRelationPeriodeNotationClasse>(*this), places);
  auto& requetesCours = CreerRequetesMrv<TRequetesCours>(
      classes, parties, salles, relationsCalendrier, calendriers, periodesCalendrier, liens, cours,
      matieres, grille, annee, domaines, places);
  CreerRequetesMrv<TRequetesJourFerie>(feries, places, grille, annee);
  CreerRequetesMrv<TRequetesPrecisionDroit>(TableDeBase<TXiPrecisionDroit>(*this), salles, cours,
                                            TableDeBase<TXiAutorisationProfesseur>(*this),
                                            professeurs,
                                            TableDeBase<TXiCopieGroupeUtilisateur>(*this));
  CreerRequetesMrv<TRequetesPrevisionnels>(
      TTablesRequetesPrevisionnels{TableDeBase<TXiCoursPrevisionnel>(*this),
                                   grille,
                                   TableDeBase<TXiRelationProfesseurDiscipline>(*this),
                                   TableDeBase<TXiRelationStructureMatiereMEF>(*this),
                                   TableDeBase<TXiRelationStructureServiceClassePrev>(*this),
                                   TableDeBase<TXiStructureClassePrev>(*this),
                                   TableDeBase<TXiAlignementPrevisionnel>(*this),
                                   TableDeBase<TXiMatiere>(*this),
                                   professeurs,
                                   TableDeBase<TXiStructurePRV>(*this),
                                   TableDeBase<TXiMEF>(*this),
                                   TableDeBase<TXiRelationMatiereMEF>(*this),
                                   TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(*this),
                                   TableDeBase<TXiRelationClassePrevMEF>(*this),
                                   TableDeBase<TXiClassePrev>(*this),
                                   TableDeBase<TXiAlignementMatierePrevisionnel>(*this),
                                   TableDeBase<TXiServicePrevisionnel>(*this),
                                   TableDeBase<TXiPonderation>(*this),
                                   TableDeBase<TXiRelationRelationsMatiereMEF>(*this),
                                   TableDeBase<TXiProfesseurPrevisionnel>(*this),
                                   TableDeBase<TXiRelationProfesseurPrevisionnel>(*this)});
  CreerRequetesMrv<TRequetesProfesseur>(professeurs, TableDeBase<TXiRelationProfAHE>(*this),
                                        TableDeBase<TXiRelationProfesseurDiscipline>(*this));
  CreerRequetesMrv<TRequetesProfession>(TableDeBase<TXiProfession>(*this),
                                        TableDeBase<TXiResponsableGEP>(*this),
                                        TableDeBase<TXiResponsable>(*this));
  auto& regimes = CreerRequetesMrv<TRequetesRegimeEleve>(
      TableDeBase<TXiEleve>(*this), TableDeBase<TXiRegimeEleve>(*this), places, grille);
  CreerRequetesMrv<TRequetesAbsenceRepas>(TableDeBase<TXiAbsenceRepas>(*this),
                                          TableDeBase<TXiControleDemiPension>(*this), grille, annee,
                                          places, regimes);
  CreerRequetesMrv<TRequetesRelationElevePilierDeCompetence>(
      TableDeBase<TXiRelationElevePilierDeCompetence>(*this),
      TableDeBase<TXiRelationPalierPilierDeCompetence>(*this),
      TableDeBase<TXiRelationEleveSousItem>(*this), TableDeBase<TXiRelationEleveCompetence>(*this),
      TableDeBase<TXiRelationEvaluationSousItem>(*this), TableDeBase<TXiSousItem>(*this),
      TableDeBase<TXiCompetence>(*this), TableDeBase<TXiRelationEleveElementPilier>(*this),
      TableDeBase<TXiElementPilierDeCompetence>(*this));
  CreerRequetesMrv<TRequetesRelationMatiereMEF>(
      TableDeBase<TXiRelationMatiereMEF>(*this), TableDeBase<TXiStructurePRV>(*this),
      TableDeBase<TXiMEF>(*this), TableDeBase<TXiRelationRelationsMatiereMEF>(*this));
  auto& ressources = CreerRequetesMrv<TRequetesRessource>(
      professeurs, groupes, classes, parties, salles, composantes,
      TableDeBase<TXiRelationPartiesDeClasse>(*this), relationsSalles,
      TableDeBase<TXiRelationRessourceEleve>(*this), domaines, eleves, places, annee, grille);
  auto& requetesAbsencesRessources = CreerRequetesMrv<TRequetesAbsenceRessource>(
      absencesRessources, TableDeBase<TXiMotifAbsenceRessource>(*this),
      TableDeBase<TXiRelationAbsenceRessourceProf>(*this), places, grille, annee, ressources, cours,
      liens, parties);
  CreerRequetesMrv<TRequetesCacheOccupation>(grille, liens, cours, classes, parties);
  auto& coursDeRessource = CreerRequetesMrv<TRequetesCoursDeRessource>(
      liens, composantes, substitutsLiens, cours, matieres, alternancesTable, salles, parties,
      annulations, annee, places, ressources, requetesCours, alternances, domaines);
  coursDeRessource.SetCalendriers(calendriers);
  coursDeRessource.SetRequetesModalite(modalites);
  const TFonctionRessourcesLiees ressourcesLiees =
      [&ressources](const TypeDemandeRessourcesLiees& ADemande) {
        TypeListeGenreRessourceEtNumero liste;
        ressources.RessourcesLiees(ADemande.DateEffet, ADemande.Genre, ADemande.Numero,
                                   ADemande.AvecComposantes, ADemande.AvecParents,
                                   ADemande.AvecGroupes, ADemande.GroupeDeSallesEntier, liste);
        return liste.VersTableau();
      };
  TSourcesCacheRessourceOccupation sourcesOccupation;
  sourcesOccupation.RessourcesLiees = ressourcesLiees;
  // The weekly time of the course for the resource over W, out of its
  // frequency over the whole year and its length on the grid.
  sourcesOccupation.DureeOccupationCours = [&coursDeRessource, &requetesCours](
                                               uint32_t ACours, const TypeDomaine& ADomaine,
                                               TypeGenreRessource AGenre, uint32_t ARessource) {
    return coursDeRessource.DureeDeCoursPourRessource({}, ACours, -1, TypeDomaine::Plein(),
                                                      ADomaine, requetesCours.DureeDeCours(ACours),
                                                      ARessource, AGenre);
  };
  sourcesOccupation.PonderationDeCoursPourRessource =
      [&coursDeRessource](uint32_t ACours, const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
                          uint32_t ARessource) {
        return coursDeRessource.PonderationDeCoursPourRessource({}, ACours, ADomaine, ARessource,
                                                                AGenre);
      };
  CreerRequetesMrv<TRequetesCacheRessourceOccupation>(
      professeurs, groupes, classes, parties, salles, cours, liens,
      TableDeBase<TXiPonderation>(*this), std::move(sourcesOccupation));
  CreerRequetesMrv<TRequetesDisponibilite>(parties, relationsSalles);
  CreerRequetesMrv<TRequetesModificationRessource>(TableDeBase<TXiModificationRessource>(*this),
                                                   ressourcesLiees, eleves, annee);
  CreerRequetesMrv<TRequetesNiveau>(classes, groupes, TableDeBase<TXiNiveau>(*this), liens, parties,
                                    coursDeRessource);
  CreerRequetesMrv<TRequetesRencontres>(
      TableDeBase<TXiRelationEleveResponsable>(*this), requetesAbsencesRessources, eleves,
      TableDeBase<TXiRencontre>(*this), periodesCalendrier,
      TableDeBase<TXiRelationRencontreResponsable>(*this), TableDeBase<TXiSessionRencontre>(*this),
      TableDeBase<TXiRelationClasseSessionRencontre>(*this));
  CreerRequetesMrv<TRequetesSaisiePrecision>(TableDeBase<TXiSaisiePrecision>(*this), liens);
  CreerRequetesMrv<TRequetesSalle>(salles, relationsSalles);
  CreerRequetesMrv<TRequetesSconet>(TableDeBase<TXiResponsable>(*this),
                                    TableDeBase<TXiEleve>(*this));
  CreerRequetesMrv<TRequetesServiceGEP>(
      TableDeBase<TXiRelationCoursServiceGEP>(*this), TableDeBase<TXiServiceGEP>(*this),
      TableDeBase<TXiGroupeGEP>(*this), liens, TableDeBase<TXiRelationGroupeDivisionGEP>(*this));
  CreerRequetesMrv<TRequetesSessionDeStage>(TableDeBase<TXiSessionDeStage>(*this),
                                            TableDeBase<TXiDatesSession>(*this), annee);

  auto& sessionsConseil = CreerRequetesMrv<TRequetesSessionsConseil>(
      TableDeBase<TXiSessionConseil>(*this), annee, grille, places);
  auto& conseils = CreerRequetesMrv<TRequetesConseils>(
      TableDeBase<TXiConseilDeClasse>(*this), TableDeBase<TXiSessionConseil>(*this), cours, liens,
      TableDeBase<TXiHoraireSession>(*this), grille, sessionsConseil,
      TSourcesConvocationsConseils{
          TableDeBase<TXiConvocationConseil>(*this), TableDeBase<TXiCoursGenantSession>(*this),
          TableDeBase<TXiPersonnel>(*this), TableDeBase<TXiRelationClassePP>(*this),
          TableDeBase<TXiPeriodeNotation>(*this),
          TableDeBase<TXiRelationPeriodeNotationClasse>(*this)});
  CreerRequetesMrv<TRequetesSite>(TableDeBase<TXiSite>(*this), salles);
  CreerRequetesMrv<TRequetesSousItem>(
      TableDeBase<TXiPalier>(*this), TableDeBase<TXiCompetence>(*this),
      TableDeBase<TXiElementPilierDeCompetence>(*this), TableDeBase<TXiSousItem>(*this),
      TableDeBase<TXiPilierDeCompetence>(*this));
  CreerRequetesMrv<TRequetesSousItemEleve>(TableDeBase<TXiRelationEleveSousItem>(*this),
                                           TableDeBase<TXiElementPilierDeCompetence>(*this),
                                           TableDeBase<TXiCompetence>(*this),
                                           TableDeBase<TXiSousItem>(*this));
  CreerRequetesMrv<TRequetesStatsUtilisateurInternet>(
      TableDeBase<TXiStatsUtilisateurInternet>(*this), annee);
  CreerRequetesMrv<TRequetesStatutEleve>(TableDeBase<TXiEleve>(*this),
                                         TableDeBase<TXiStatutEleve>(*this));
  CreerRequetesMrv<TRequetesStructuresGEP>(
      TableDeBase<TXiDivisionGEP>(*this), TableDeBase<TXiDisciplineGEP>(*this),
      TableDeBase<TXiMEFGEP>(*this), TableDeBase<TXiProfesseurGEP>(*this),
      TableDeBase<TXiEleveGEP>(*this), classes, parties, TableDeBase<TXiCivilite>(*this),
      composantes, TableDeBase<TXiRelationGroupeDivisionGEP>(*this));
  auto& substituts =
      CreerRequetesMrv<TRequetesSubstituts>(cours, annulations, liens, substitutsLiens);
  substituts.SetConseils(&conseils);
  sessionsConseil.AttacherSourcesAnnulation({TableDeBase<TXiConseilDeClasse>(*this), cours, liens,
                                             TableDeBase<TXiCoursGenantSession>(*this),
                                             coursDeRessource});
  CreerRequetesMrv<TRequetesAnnulationsCours>(annulations, cours, liens, absencesRessources,
                                              requetesAbsencesRessources);

  CreerRequetesMrv<TRequetesCalculDisponibilite>(TableDeBase<TXiDisponibilite>(*this), liens, cours,
                                                 salles, relationsSalles, parties, annee, grille,
                                                 substituts, ressourcesLiees);
  auto& coursDEleve = CreerRequetesMrv<TRequetesCoursDEleve>(annee, places, substituts, eleves,
                                                             liens, parties, cours, matieres);
  auto& dispenses = CreerRequetesMrv<TRequetesDispense>(
      TableDeBase<TXiDispense>(*this), cours, coursDEleve, places, annee, grille, substituts);
  auto& emploiDuTemps = CreerRequetesMrv<TRequetesEmploiDuTemps>(
      annee, grille, places, substituts, coursDEleve, gaev, cours, liens, matieres, composantes,
      parties, TableDeBase<TXiEleve>(*this), TableDeBase<TXiService>(*this));
  emploiDuTemps.SetDispenseCoursSemaine(
      [&dispenses](uint32_t AEleve, uint32_t ACours, int32_t ASemaine) {
        return dispenses.EstDispenseDuCoursEnSemaine(AEleve, ACours, ASemaine);
      });
  CreerRequetesMrv<TRequetesEtiquetteCours>(TableDeBase<TXiEtiquetteCours>(*this),
                                            TableDeBase<TXiRelationCoursEtiquette>(*this));
  CreerRequetesMrv<TRequetesObservationIndividuEleve>(
      annee, matieres, TableDeBase<TXiObservationIndividuEleve>(*this), coursDEleve, places);

  CreerRequetesMrv<TRequetesPassageInfirmerie>(TableDeBase<TXiPassageInfirmerie>(*this), cours,
                                               matieres, places, coursDEleve, requetesCours, annee);
  CreerRequetesMrv<TRequetesPunition>(TableDeBase<TXiPunition>(*this), substituts, places,
                                      coursDEleve, grille, TableDeBase<TXiLibelleHoraire>(*this),
                                      professeurs, matieres, TableDeBase<TXiNaturePunition>(*this),
                                      cours, TableDeBase<TXiReportPunition>(*this),
                                      TableDeBase<TXiProgrammationPunition>(*this));
  auto& retards = CreerRequetesMrv<TRequetesRetard>(TableDeBase<TXiRetard>(*this),
                                                    TableDeBase<TXiMotifRetard>(*this), places,
                                                    eleves, grille, annee);
  CreerRequetesMrv<TRequetesSanction>(TableDeBase<TXiSanction>(*this),
                                      TableDeBase<TXiNatureSanction>(*this), places, grille,
                                      TableDeBase<TXiRelationSanctionSanctionsPrecedentes>(*this),
                                      coursDEleve, emploiDuTemps, matieres, cours);
  auto& servicesNotation = CreerRequetesMrv<TRequetesServiceNotation>(TSourcesServiceNotation{
      .Annee = annee,
      .Brevet = ParametresDeBase<TParametresBrevet>(*this),
      .Services = TableDeBase<TXiService>(*this),
      .PeriodesServices = TableDeBase<TXiRelationPeriodeNotationService>(*this),
      .Eleves = eleves,
      .Periodes = TableDeBase<TXiPeriodeNotation>(*this),
      .CoefficientsGeneraux = TableDeBase<TXiCoefficientGeneral>(*this),
      .Coefficients = coefficients,
      .Devoirs = TableDeBase<TXiDevoir>(*this),
      .DevoirsServices = TableDeBase<TXiRelationDevoirService>(*this),
      .Classes = classes,
      .Groupes = requetesGroupes,
      .Bonus = TableDeBase<TXiRelationEleveService>(*this),
      .MetaMatieres = TableDeBase<TXiMetaMatiere>(*this),
      .PeriodesClasses = TableDeBase<TXiRelationPeriodeNotationClasse>(*this),
      .Notes = TableDeBase<TXiNoteDEleve>(*this),
      .Matieres = matieres,
      .Niveaux = TableDeBase<TXiNiveau>(*this),
      .NiveauxPeriodes = TableDeBase<TXiRelationNiveauPeriodeNotation>(*this),
      .TableEleves = TableDeBase<TXiEleve>(*this),
      .MetaMatieresEleves = TableDeBase<TXiRelationMetaMatiereEleve>(*this),
      .SousMatieres = TableDeBase<TXiSousMatiere>(*this),
      .Examens = TableDeBase<TXiExamenScolaire>(*this),
      .NiveauxMetaMatieres = TableDeBase<TXiRelationNiveauMetaMatiere>(*this),
      .ProfesseursMetaMatieres = TableDeBase<TXiRelationProfMetaMatiere>(*this),
      .Evaluations = TableDeBase<TXiEvaluation>(*this),
      .EvaluationsEleves = TableDeBase<TXiRelationEvaluationEleve>(*this),
      .Appreciations = TableDeBase<TXiAppreciation>(*this),
      .AppreciationsAnnuelles = TableDeBase<TXiAppreciationAnnuelle>(*this)});
  CreerRequetesMrv<TRequetesBrevet>(TableDeBase<TXiRelationMetaMatiereEleve>(*this),
                                    servicesNotation, annee, matieres,
                                    TableDeBase<TXiService>(*this));
  CreerRequetesMrv<TRequetesCompetenceEleve>(TSourcesCompetenceEleve{
      .Annee = annee,
      .NiveauxDAcquisition = TableDeBase<TXiNiveauDAcquisition>(*this),
      .Paliers = TableDeBase<TXiPalier>(*this),
      .Piliers = TableDeBase<TXiPilierDeCompetence>(*this),
      .Matieres = matieres,
      .Eleves = TableDeBase<TXiEleve>(*this),
      .RequetesEleve = eleves,
      .RequetesGroupe = requetesGroupes,
      .Composantes = composantes,
      .ElevesPiliers = TableDeBase<TXiRelationElevePilierDeCompetence>(*this),
      .ElevesCompetences = TableDeBase<TXiRelationEleveCompetence>(*this),
      .ElevesElements = TableDeBase<TXiRelationEleveElementPilier>(*this),
      .ElevesSousItems = TableDeBase<TXiRelationEleveSousItem>(*this),
      .Evaluations = TableDeBase<TXiEvaluation>(*this),
      .RelationsEvaluations = TableDeBase<TXiRelationEvaluationSousItem>(*this),
      .NiveauxEleves = TableDeBase<TXiRelationEvaluationEleve>(*this),
      .InfosBrevet = TableDeBase<TXiInfosBrevetEleve>(*this),
      .Services = TableDeBase<TXiService>(*this),
      .ServicesNotation = servicesNotation});
  auto& equipes =
      CreerRequetesMrv<TRequetesEquipePedagogique>(eleves, TableDeBase<TXiRelationClassePP>(*this));
  auto& autorisations = CreerRequetesMrv<TRequetesAutorisation>(
      TableDeBase<TXiAutorisationProfesseur>(*this), professeurs,
      TSourcesDroitsComplementaires{
          ParametresDeBase<TParametresConfiguration>(*this),
          TableDeBase<TXiAutorisationPersonnel>(*this), TableDeBase<TXiPersonnel>(*this),
          TableDeBase<TXiPilierDeCompetence>(*this), TableDeBase<TXiService>(*this),
          TableDeBase<TXiRelationClassePP>(*this), composantes, &requetesGroupes, &equipes,
          &servicesNotation});
  CreerRequetesMrv<TRequetesAgenda>(TSourcesRequetesAgenda{
      TableDeBase<TXiInternetEvenement>(*this),
      TableDeBase<TXiInternetRelationEvenementPublic>(*this),
      TableDeBase<TXiRelationPersonnelRessource>(*this), conseils, eleves, equipes, autorisations});
  auto& cahiersDeTexte = CreerRequetesMrv<TRequetesCahierDeTexte>(
      TSourcesRequetesCahierDeTexte{TableDeBase<TXiCahierDeTexte>(*this),
                                    TableDeBase<TXiTravailAFaire>(*this),
                                    TableDeBase<TXiRelationCahierDeTexteElement>(*this),
                                    TableDeBase<TXiRelationTravailAFaireEleve>(*this),
                                    cours,
                                    substituts,
                                    places,
                                    eleves,
                                    coursDEleve,
                                    requetesCours,
                                    emploiDuTemps,
                                    configuration,
                                    TableDeBase<TXiVisaCahierDeTexte>(*this),
                                    TableDeBase<TXiContenuDeCours>(*this),
                                    TableDeBase<TXiDossierProgression>(*this),
                                    TableDeBase<TXiRelationDossierProgression>(*this),
                                    TableDeBase<TXiRelationDossierProgressionElement>(*this),
                                    TableDeBase<TXiDetachementCDT>(*this),
                                    TableDeBase<TXiRelationDetachementCDTRessource>(*this),
                                    liens,
                                    parties,
                                    coursDeRessource,
                                    TableDeBase<TXiProgression>(*this),
                                    TableDeBase<TXiDocumentJoint>(*this),
                                    TableDeBase<TXiRelationDocumentJointTAF>(*this),
                                    TableDeBase<TXiCategorieCahierDeTexte>(*this)});
  CreerRequetesMrv<TRequetesCompetence>(
      TSourcesCompetence{.Paliers = TableDeBase<TXiPalier>(*this),
                         .Piliers = TableDeBase<TXiPilierDeCompetence>(*this),
                         .PaliersPiliers = TableDeBase<TXiRelationPalierPilierDeCompetence>(*this),
                         .ClassesPiliers = TableDeBase<TXiRelationClassePilierDeCompetence>(*this),
                         .Evaluations = TableDeBase<TXiEvaluation>(*this),
                         .EvaluationsHistoriques = TableDeBase<TXiEvaluationHistorique>(*this),
                         .RelationsEvaluations = TableDeBase<TXiRelationEvaluationSousItem>(*this),
                         .Services = TableDeBase<TXiService>(*this),
                         .Matieres = matieres,
                         .MetaMatieres = TableDeBase<TXiMetaMatiere>(*this),
                         .RequetesEleve = eleves,
                         .RequetesGroupe = requetesGroupes,
                         .PersonnelsRessources = TableDeBase<TXiRelationPersonnelRessource>(*this),
                         .ElevesPiliers = TableDeBase<TXiRelationElevePilierDeCompetence>(*this),
                         .Niveaux = TableDeBase<TXiNiveau>(*this),
                         .Competences = TableDeBase<TXiCompetence>(*this),
                         .SousItems = TableDeBase<TXiSousItem>(*this),
                         .NiveauxEleves = TableDeBase<TXiRelationEvaluationEleve>(*this),
                         .ProfsPrincipaux = TableDeBase<TXiRelationClassePP>(*this),
                         .Autorisations = *Requetes<TRequetesAutorisation>()});
  CreerRequetesMrv<TRequetesExecutionQCM>(
      TableDeBase<TXiDevoir>(*this), TableDeBase<TXiTravailAFaire>(*this),
      TableDeBase<TXiRelationCahierDeTexteElement>(*this), TableDeBase<TXiExecutionQCM>(*this),
      TableDeBase<TXiQCM>(*this), TableDeBase<TXiRelationExecutionQCMRepondant>(*this),
      servicesNotation, requetesDevoirs, cahiersDeTexte);
  CreerRequetesMrv<TRequetesLivretScolaire>(
      TSourcesLivretScolaire{.Enseignements = TableDeBase<TXiEnseignementLivretScolaire>(*this),
                             .Correspondances = TableDeBase<TXiCorrespondanceLivretScolaire>(*this),
                             .Items = TableDeBase<TXiItemLivretScolaire>(*this),
                             .Evaluations = TableDeBase<TXiEvaluationLivretScolaire>(*this),
                             .AppreciationsAnnuelles = TableDeBase<TXiAppreciationAnnuelle>(*this),
                             .Eleves = TableDeBase<TXiEleve>(*this),
                             .Classes = classes,
                             .Niveaux = TableDeBase<TXiNiveau>(*this),
                             .MetaMatieres = TableDeBase<TXiMetaMatiere>(*this),
                             .Services = TableDeBase<TXiService>(*this),
                             .PeriodesNotation = TableDeBase<TXiPeriodeNotation>(*this),
                             .Annee = annee,
                             .Configuration = configuration,
                             .Impression = ParametresDeBase<TParametresImpression>(*this),
                             .RequetesEleve = eleves,
                             .RequetesGroupe = requetesGroupes,
                             .ServicesNotation = servicesNotation,
                             .Appreciations = *Requetes<TRequetesAppreciation>(),
                             .Devoirs = *Requetes<TRequetesDevoir>()});
  CreerRequetesMrv<TRequetesNotation>(annee, eleves, servicesNotation,
                                      TableDeBase<TXiRelationGroupeComposante>(*this),
                                      TableDeBase<TXiService>(*this), TableDeBase<TXiDevoir>(*this),
                                      TableDeBase<TXiNoteDEleve>(*this));
  auto& stages = CreerRequetesMrv<TRequetesStage>(TSourcesRequetesStage{
      TableDeBase<TXiStage>(*this), TableDeBase<TXiDatesStage>(*this),
      TableDeBase<TXiRelationStageMaitreDeStage>(*this),
      TableDeBase<TXiRelationStageProfesseur>(*this),
      TableDeBase<TXiRelationStagePeriodeNotation>(*this), TableDeBase<TXiDatesSession>(*this),
      TableDeBase<TXiSessionDeStageHistorique>(*this), TableDeBase<TXiAnneePrecedente>(*this),
      annee, eleves, TableDeBase<TXiRelationSessionDeStageRessource>(*this),
      *Requetes<TRequetesBulletin>(), equipes, autorisations});

  auto& absencesEleves = CreerRequetesMrv<TRequetesAbsenceEleve>(
      TableDeBase<TXiAbsenceEleve>(*this), TableDeBase<TXiMotifAbsenceEleve>(*this), grille, annee,
      places);
  absencesEleves.AttacherEmploiDuTemps(emploiDuTemps, cours);
  absencesEleves.AttacherStage(stages);
  absencesEleves.AttacherSources(
      {ParametresDeBase<TParametresAbsenceEleve>(*this), coursDEleve, dispenses, matieres, eleves});
  AttacherObjet(TCalculDemiJourneesBulletin::ClasseStatique(),
                CreerPossede<TCalculDemiJourneesBulletinAbsences>(absencesEleves).release(), true);
  CreerRequetesMrv<TRequetesElementDossier>(
      annee, places, TableDeBase<TXiSanction>(*this), TableDeBase<TXiRetard>(*this),
      TableDeBase<TXiPunition>(*this), TableDeBase<TXiDispense>(*this),
      TableDeBase<TXiConvocationVieScolaire>(*this), TableDeBase<TXiCommunication>(*this),
      TableDeBase<TXiAbsenceEleve>(*this), TableDeBase<TXiElementDossier>(*this), dispenses,
      retards, absencesEleves);
  CreerRequetesMrv<TRequetesSuiviAbsenceRetard>(
      TableDeBase<TXiSuiviAbsenceRetard>(*this), eleves, TableDeBase<TXiRetard>(*this),
      TableDeBase<TXiAbsenceInternat>(*this), TableDeBase<TXiAbsenceRepas>(*this),
      TableDeBase<TXiAbsenceEleve>(*this));
  CreerRequetesMrv<TRequetesSuppressionArticleDalvarin>(
      ParametresDeBase<TParametresDalvarin>(*this), *this);

  // Teaching teams: the courses, services and groups they are computed from.
  equipes.AttacherSources(TSourcesEquipePedagogique{
      professeurs, cours, liens, parties, matieres, TableDeBase<TXiService>(*this), annee,
      requetesGroupes, substituts, ressources, requetesCours, coursDeRessource});

  // Courses of a pupil: the shared course dates and the resources met through a course.
  coursDEleve.AttacherRequetesCours(requetesCours, coursDeRessource);
}

void TBaseXiMrv::AppliquerOptionsRequetes(const TypeOptionsRequetesMrv& AOptions) {
  FOptionsRequetes = AOptions;
  if (FRequetesEleve) FRequetesEleve->SetModeCache(AOptions.ModeCachePartiesLiees);
  if (auto* coursDeRessource = Requetes<TRequetesCoursDeRessource>()) {
    coursDeRessource->SetLiensPossiblesDansCoursEtGroupe(AOptions.LiensPossiblesDansCoursEtGroupe);
    coursDeRessource->SetUtiliseFonctionDomaineLien(AOptions.UtiliseFonctionDomaineLien);
  }
  // Read when asked, so that options applied again take effect at once.
  if (auto* absences = Requetes<TRequetesAbsenceEleve>()) {
    absences->SetEnleveDJEnStage([this] { return FOptionsRequetes.EnleveDJEnStage; });
    absences->SetSaisieSurJoursLibres(
        [this] { return FOptionsRequetes.SaisieAbsenceSurJoursLibres; });
  }
  TableDeBase<TXiRelationPalierPilierDeCompetence>(*this).SetAutoriseValidationDomaine(
      AOptions.AutoriseValidationDomaine);
}

void TBaseXiMrv::CreerRequetesVisu() {
  auto& grille = ParametresDeBase<TParametresGrille>(*this);
  auto& niveaux = TableDeBase<TXiNiveau>(*this);
  auto& annee = ParametresDeBase<TParametresAnnee>(*this);
  auto& places = *Requetes<TRequetesPlaces>();
  auto& matieres = TableDeBase<TXiMatiere>(*this);
  CreerRequetesMrv<TRequetesVisuAbsenceInternat>(TableDeBase<TXiAbsenceInternat>(*this), places);
  CreerRequetesMrv<TRequetesVisuAbsenceRepas>(TableDeBase<TXiAbsenceRepas>(*this), places,
                                              Requetes<TRequetesAbsenceRepas>());
  CreerRequetesMrv<TRequetesVisuAuthentifiant>();
  auto& authentifiantsMaitres = CreerRequetesMrv<TRequetesVisuAuthentifiantMaitreDeStage>(
      *Requetes<TRequetesAuthentifiantMaitreDeStage>());
  CreerRequetesMrv<TRequetesVisuAuthentifiantResponsable>(
      *Requetes<TRequetesAuthentifiantResponsable>());
  // The calculator is made with the other query objects, just before.
  CreerRequetesMrv<TRequetesVisuCalculMoyenne>(*Requetes<TRequetesCalculMoyenne>());
  auto& civilites = CreerRequetesMrv<TRequetesVisuCivilite>(TableDeBase<TXiCivilite>(*this));
  CreerRequetesMrv<TRequetesVisuContrainteMatiereClasse>(
      TableDeBase<TXiContrainteMatiereClasse>(*this));
  CreerRequetesMrv<TRequetesVisuCoursPrevisionnel>(TableDeBase<TXiCoursPrevisionnel>(*this));
  CreerRequetesMrv<TRequetesVisuDepartement>(TableDeBase<TXiDepartement>(*this));
  auto& domaines = CreerRequetesMrv<TRequetesVisuDomaineProfessionnel>(
      TableDeBase<TXiDomaineProfessionnel>(*this));
  CreerRequetesMrv<TRequetesVisuDossier>(TableDeBase<TXiDossier>(*this),
                                         TableDeBase<TXiObjetDossier>(*this));
  CreerRequetesMrv<TRequetesVisuDossierMedicalEleve>(
      TableDeBase<TXiDossierMedical>(*this), TableDeBase<TXiEleve>(*this),
      *Requetes<TRequetesDossierMedicalEleve>(), TableDeBase<TXiInfoMedicale>(*this));
  CreerRequetesMrv<TRequetesVisuEleveHistorique>(TableDeBase<TXiEleveHistorique>(*this));
  CreerRequetesMrv<TRequetesVisuEtablissement>(TableDeBase<TXiEtablissement>(*this),
                                               *Requetes<TRequetesEtablissement>());
  CreerRequetesMrv<TRequetesVisuEtablissementBase>(TableDeBase<TXiEtablissementBase>(*this),
                                                   *Requetes<TRequetesEtablissementBase>());
  auto& qcm = TableDeBase<TXiQCM>(*this);
  CreerRequetesMrv<TRequetesVisuExecutionQCM>(qcm, TableDeBase<TXiExecutionQCM>(*this));
  CreerRequetesMrv<TRequetesVisuFamille>(TableDeBase<TXiFamille>(*this),
                                         TableDeBase<TXiSousFamille>(*this),
                                         TableDeBase<TXiRelationFamille>(*this));
  auto& groupes = CreerRequetesMrv<TRequetesVisuGroupe>(TableDeBase<TXiGroupe>(*this));
  CreerRequetesMrv<TRequetesVisuGroupeGEP>(TableDeBase<TXiGroupeGEP>(*this));
  auto& horairesSession = TableDeBase<TXiHoraireSession>(*this);
  auto& visuHorairesSession = CreerRequetesMrv<TRequetesVisuHoraireSession>(horairesSession);
  CreerRequetesMrv<TRequetesVisuConseilDeClasse>(
      TSourcesVisuConseilDeClasse{.Conseils = TableDeBase<TXiConseilDeClasse>(*this),
                                  .Grille = grille,
                                  .VisuHorairesSession = visuHorairesSession,
                                  .RequetesConseils = *Requetes<TRequetesConseils>(),
                                  .RequetesSessions = *Requetes<TRequetesSessionsConseil>(),
                                  .Matieres = matieres,
                                  .Sessions = TableDeBase<TXiSessionConseil>(*this),
                                  .Cours = TableDeBase<TXiCours>(*this)});
  auto& jours = CreerRequetesMrv<TRequetesVisuJour>(grille);
  CreerRequetesMrv<TRequetesVisuLienParente>(TableDeBase<TXiLienParente>(*this));
  CreerRequetesMrv<TRequetesVisuLivretScolaire>(TSourcesVisuLivretScolaire{
      .RequetesLivret = Requetes<TRequetesLivretScolaire>(),
      .MEF = TableDeBase<TXiMEF>(*this),
      .Avis = TableDeBase<TXiAvisChefDEtablissement>(*this),
      .Evaluations = TableDeBase<TXiEvaluationLivretScolaire>(*this),
      .Services = TableDeBase<TXiService>(*this),
      .MatieresGEP = TableDeBase<TXiRelationMatiereMatiereGEP>(*this),
      .MetaMatieres = TableDeBase<TXiMetaMatiere>(*this),
      .Correspondances = TableDeBase<TXiCorrespondanceLivretScolaire>(*this)});
  auto& mef = CreerRequetesMrv<TRequetesVisuMEF>(TableDeBase<TXiMEF>(*this), niveaux);
  CreerRequetesMrv<TRequetesVisuClassePrev>(TableDeBase<TXiClassePrev>(*this), mef, niveaux);
  auto& metiers = CreerRequetesMrv<TRequetesVisuMetier>(TableDeBase<TXiMetier>(*this));
  CreerRequetesMrv<TRequetesVisuNiveau>(TableDeBase<TXiClasse>(*this),
                                        *Requetes<TRequetesNiveau>());
  CreerRequetesMrv<TRequetesVisuOption>(TableDeBase<TXiOption>(*this));
  auto& pays = CreerRequetesMrv<TRequetesVisuPays>(TableDeBase<TXiPays>(*this));
  auto& coordonnees = CreerRequetesMrv<TRequetesVisuCoordonnees>(
      *Requetes<TRequetesCoordonnees>(), TableDeBase<TXiVille>(*this), pays);
  const TSourcesAdresseVisu adresses{.Fiches = &TableDeBase<TXiCoordonnees>(*this),
                                     .Coordonnees = &coordonnees};
  CreerRequetesMrv<TRequetesVisuInspecteurPedagogique>(TableDeBase<TXiInspecteurPedagogique>(*this),
                                                       civilites, adresses);
  auto& personnels = CreerRequetesMrv<TRequetesVisuPersonnel>(
      TableDeBase<TXiPersonnel>(*this), TableDeBase<TXiFonctionPersonnel>(*this), civilites,
      adresses);
  CreerRequetesMrv<TRequetesVisuCommunication>(
      TableDeBase<TXiCommunication>(*this), TableDeBase<TXiMedia>(*this),
      Requetes<TRequetesMessage>(), TableDeBase<TXiLettreEnvoyee>(*this), personnels);
  auto& personnelsHistoriques = CreerRequetesMrv<TRequetesVisuPersonnelHistorique>(
      TableDeBase<TXiPersonnelHistorique>(*this), TableDeBase<TXiFonctionPersonnel>(*this),
      civilites);
  auto& libellesHoraires = TableDeBase<TXiLibelleHoraire>(*this);
  CreerRequetesMrv<TRequetesVisuPlaces>(*Requetes<TRequetesPlaces>(), libellesHoraires, grille,
                                        jours);
  auto& professeursHistoriques = CreerRequetesMrv<TRequetesVisuProfesseurHistorique>(
      TableDeBase<TXiProfesseurHistorique>(*this), civilites);
  auto& responsablesTable = TableDeBase<TXiResponsable>(*this);
  CreerRequetesMrv<TRequetesVisuProfession>(TableDeBase<TXiProfession>(*this), responsablesTable);
  CreerRequetesMrv<TRequetesVisuProfils>(TableDeBase<TXiAutorisationProfesseur>(*this));
  auto& professeurs = CreerRequetesMrv<TRequetesVisuProfesseur>(
      TableDeBase<TXiProfesseur>(*this), civilites,
      TSourcesContraintesVisu{.Grille = grille,
                              .LibellesHoraires = libellesHoraires,
                              .Contraintes = *Requetes<TRequetesContraintes>()},
      TSourcesEnseignementVisu{
          .Equipes = Requetes<TRequetesEquipePedagogique>(),
          .Matieres = &matieres,
          .RelationsDisciplines = &TableDeBase<TXiRelationProfesseurDiscipline>(*this),
          .Disciplines = &TableDeBase<TXiDiscipline>(*this)},
      adresses, Requetes<TRequetesAuthentifiantProfesseur>());
  auto& classes = CreerRequetesMrv<TRequetesVisuClasse>(
      TSourcesVisuClasse{.Classes = TableDeBase<TXiClasse>(*this),
                         .Professeurs = professeurs,
                         .Contraintes = *Requetes<TRequetesContraintes>(),
                         .ProfesseursPrincipaux = TableDeBase<TXiRelationClassePP>(*this),
                         .Niveaux = niveaux});
  auto& parties = TableDeBase<TXiPartieDeClasse>(*this);
  CreerRequetesMrv<TRequetesVisuAbsenceRessource>(grille, professeurs, classes,
                                                  *Requetes<TRequetesAbsenceRessource>(), parties,
                                                  libellesHoraires);
  CreerRequetesMrv<TRequetesVisuEtiquetteCours>(TSourcesVisuEtiquetteCours{
      .Etiquettes = TableDeBase<TXiEtiquetteCours>(*this),
      .Cours = TableDeBase<TXiCours>(*this),
      .Annulations = TableDeBase<TXiAnnulationCours>(*this),
      .Absences = TableDeBase<TXiAbsenceRessource>(*this),
      .Motifs = TableDeBase<TXiMotifAbsenceRessource>(*this),
      .Substituts = *Requetes<TRequetesSubstituts>(),
      .RelationsEtiquettes = TableDeBase<TXiRelationCoursEtiquette>(*this),
      .RelationsRessources = TableDeBase<TXiRelationCoursRessource>(*this),
      .RelationsSubstituts = TableDeBase<TXiRelationCoursSubstitut>(*this),
      .Professeurs = professeurs,
      .JoursFeries = Requetes<TRequetesJourFerie>()});
  auto& professeursTable = TableDeBase<TXiProfesseur>(*this);
  CreerRequetesMrv<TRequetesVisuPrecisionDroit>(
      TableDeBase<TXiPrecisionDroit>(*this), professeurs,
      TableDeBase<TXiAutorisationProfesseur>(*this), professeursTable,
      TableDeBase<TXiCopieGroupeUtilisateur>(*this), TableDeBase<TXiCopieUtilisateur>(*this));
  CreerRequetesMrv<TRequetesVisuPublicationSurInternet>(
      TableDeBase<TXiPublicationSurInternet>(*this));
  auto& punitions = CreerRequetesMrv<TRequetesVisuPunition>(
      TSourcesVisuPunition{.Punitions = TableDeBase<TXiPunition>(*this),
                           .Programmations = TableDeBase<TXiProgrammationPunition>(*this),
                           .Natures = TableDeBase<TXiNaturePunition>(*this),
                           .VisuPersonnels = personnels,
                           .VisuProfesseurs = professeurs,
                           .Grille = grille,
                           .Places = places,
                           .RequetesPunitions = Requetes<TRequetesPunition>(),
                           .Matieres = matieres,
                           .Lieux = TableDeBase<TXiLieuDossier>(*this),
                           .LibellesHoraires = libellesHoraires,
                           .Fonctions = TableDeBase<TXiFonctionPersonnel>(*this)});
  CreerRequetesMrv<TRequetesVisuQCM>(qcm, professeurs, personnels,
                                     TableDeBase<TXiQCMEditeur>(*this));
  auto& regimes = CreerRequetesMrv<TRequetesVisuRegimes>(TableDeBase<TXiRegimeEleve>(*this),
                                                         TableDeBase<TXiEleve>(*this),
                                                         TableDeBase<TXiRegimeSortie>(*this));
  CreerRequetesMrv<TRequetesVisuRencontre>(TableDeBase<TXiRencontre>(*this),
                                           TableDeBase<TXiSessionRencontre>(*this));
  auto& responsables = CreerRequetesMrv<TRequetesVisuResponsable>(
      responsablesTable, TableDeBase<TXiCoordonnees>(*this), coordonnees, civilites);
  CreerRequetesMrv<TRequetesVisuRelationEleveResponsable>(
      TableDeBase<TXiRelationEleveResponsable>(*this), responsables);
  auto& entreprises = TableDeBase<TXiEntreprise>(*this);
  CreerRequetesMrv<TRequetesVisuResponsableEntreprise>(
      entreprises, TableDeBase<TXiMaitreDeStage>(*this), coordonnees, civilites);
  auto& ressources = CreerRequetesMrv<TRequetesVisuRessource>(
      TSourcesVisuRessource{.Classes = TableDeBase<TXiClasse>(*this),
                            .Professeurs = professeurs,
                            .RelationsSalles = TableDeBase<TXiRelationSalles>(*this),
                            .Salles = TableDeBase<TXiSalle>(*this),
                            .Partitions = TableDeBase<TXiPartition>(*this),
                            .Parties = TableDeBase<TXiPartieDeClasse>(*this),
                            .Niveaux = niveaux,
                            .Groupes = TableDeBase<TXiGroupe>(*this)});
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(*this);
  CreerRequetesMrv<TRequetesVisuCahierDeTexte>(
      TSourcesVisuCahierDeTexte{.VisuRessources = ressources,
                                .Composantes = composantes,
                                .Parties = parties,
                                .Classes = TableDeBase<TXiClasse>(*this),
                                .Groupes = TableDeBase<TXiGroupe>(*this),
                                .Progressions = TableDeBase<TXiProgression>(*this),
                                .DossiersProgression = TableDeBase<TXiDossierProgression>(*this)});
  CreerRequetesMrv<TRequetesVisuCours>(
      TSourcesVisuCours{.Annee = annee,
                        .Grille = grille,
                        .VisuRessources = ressources,
                        .Cours = TableDeBase<TXiCours>(*this),
                        .RelationsRessources = TableDeBase<TXiRelationCoursRessource>(*this),
                        .Composantes = composantes,
                        .Parties = parties,
                        .Classes = TableDeBase<TXiClasse>(*this),
                        .Groupes = TableDeBase<TXiGroupe>(*this),
                        .LibellesHoraires = libellesHoraires,
                        .RequetesCours = *Requetes<TRequetesCours>()});
  auto& retards = CreerRequetesMrv<TRequetesVisuRetard>(
      TSourcesVisuRetard{.Annee = annee,
                         .Grille = grille,
                         .Retards = TableDeBase<TXiRetard>(*this),
                         .RequetesRetards = *Requetes<TRequetesRetard>(),
                         .Matieres = matieres,
                         .LibellesHoraires = libellesHoraires});
  auto& sanctions = CreerRequetesMrv<TRequetesVisuSanction>(
      TSourcesVisuSanction{.Sanctions = TableDeBase<TXiSanction>(*this),
                           .Natures = TableDeBase<TXiNatureSanction>(*this),
                           .RequetesSanctions = *Requetes<TRequetesSanction>(),
                           .RequetesRegimes = Requetes<TRequetesRegimeEleve>(),
                           .VisuPersonnels = personnels,
                           .VisuProfesseurs = professeurs,
                           .Eleves = TableDeBase<TXiEleve>(*this),
                           .Regimes = TableDeBase<TXiRegimeEleve>(*this)});
  auto& services = CreerRequetesMrv<TRequetesVisuServiceNotation>(
      TSourcesVisuServiceNotation{.Services = TableDeBase<TXiService>(*this),
                                  .Matieres = matieres,
                                  .SousMatieres = TableDeBase<TXiSousMatiere>(*this),
                                  .VisuProfesseurs = professeurs,
                                  .VisuClasses = classes,
                                  .VisuGroupes = groupes,
                                  .Grille = grille});
  auto& competences = CreerRequetesMrv<TRequetesVisuCompetence>(TSourcesVisuCompetence{
      .Niveaux = TableDeBase<TXiNiveauDAcquisition>(*this),
      .Paliers = TableDeBase<TXiPalier>(*this),
      .Piliers = TableDeBase<TXiPilierDeCompetence>(*this),
      .Elements = TableDeBase<TXiElementPilierDeCompetence>(*this),
      .Competences = TableDeBase<TXiCompetence>(*this),
      .SousItems = TableDeBase<TXiSousItem>(*this),
      .RelationsEleves = TableDeBase<TXiRelationElevePilierDeCompetence>(*this),
      .VisuServices = services,
      .Eleves = *FRequetesEleve});
  CreerRequetesMrv<TRequetesVisuDevoir>(TableDeBase<TXiDevoir>(*this), services);
  CreerRequetesMrv<TRequetesVisuEvaluation>(
      TSourcesVisuEvaluation{.NiveauxAcquisition = TableDeBase<TXiNiveauDAcquisition>(*this),
                             .Niveaux = niveaux,
                             .VisuGroupes = groupes,
                             .VisuClasses = classes,
                             .VisuCompetences = competences,
                             .Evaluations = TableDeBase<TXiEvaluation>(*this),
                             .EvaluationsHistoriques = TableDeBase<TXiEvaluationHistorique>(*this),
                             .Services = TableDeBase<TXiService>(*this),
                             .VisuProfesseurs = professeurs,
                             .VisuProfesseursHistoriques = professeursHistoriques,
                             .Matieres = matieres,
                             .VisuPersonnels = personnels,
                             .VisuPersonnelsHistoriques = personnelsHistoriques});
  CreerRequetesMrv<TRequetesVisuInfosBrevetEleve>(TableDeBase<TXiInfosBrevetEleve>(*this), services,
                                                  TableDeBase<TXiAvisChefDEtablissement>(*this));
  CreerRequetesMrv<TRequetesVisuSessionConseil>(
      TableDeBase<TXiSessionConseil>(*this), visuHorairesSession,
      TableDeBase<TXiPeriodeNotation>(*this), horairesSession);
  auto& compagnies = TableDeBase<TXiCompagnieAssurance>(*this);
  auto& sieges = CreerRequetesMrv<TRequetesVisuSiegeSocial>(TableDeBase<TXiSiegeSocial>(*this),
                                                            compagnies, coordonnees);
  auto& visuEntreprises = CreerRequetesMrv<TRequetesVisuEntreprise>(
      TSourcesVisuEntreprise{.Entreprises = entreprises,
                             .SiegesSociaux = sieges,
                             .Compagnies = compagnies,
                             .Coordonnees = coordonnees,
                             .Domaines = domaines,
                             .RelationsMetiers = TableDeBase<TXiRelationEntrepriseMetier>(*this),
                             .Metiers = metiers});
  CreerRequetesMrv<TRequetesVisuMaitreDeStage>(
      TSourcesVisuMaitreDeStage{.Maitres = TableDeBase<TXiMaitreDeStage>(*this),
                                .VisuEntreprises = visuEntreprises,
                                .VisuCoordonnees = coordonnees,
                                .VisuCivilites = civilites,
                                .VisuAuthentifiants = authentifiantsMaitres,
                                .Fonctions = TableDeBase<TXiFonctionEntreprise>(*this)});
  CreerRequetesMrv<TRequetesVisuSituation>(TableDeBase<TXiSituation>(*this));
  CreerRequetesMrv<TRequetesVisuStage>(
      TSourcesVisuStage{.RequetesStages = Requetes<TRequetesStage>(),
                        .PeriodesNotation = TableDeBase<TXiPeriodeNotation>(*this),
                        .SessionsHistoriques = TableDeBase<TXiSessionDeStageHistorique>(*this),
                        .VisuPersonnels = personnels,
                        .Annee = annee,
                        .VisuProfesseurs = professeurs,
                        .RequetesSessions = Requetes<TRequetesSessionDeStage>(),
                        .Messages = Requetes<TRequetesMessage>(),
                        .RelationsProfesseurs = TableDeBase<TXiRelationStageProfesseur>(*this),
                        .RelationsMaitres = TableDeBase<TXiRelationStageMaitreDeStage>(*this),
                        .TypesDeStage = TableDeBase<TXiTypeDeStage>(*this),
                        .Lieux = TableDeBase<TXiLieuDossier>(*this),
                        .ObjetsDossier = TableDeBase<TXiObjetDossier>(*this),
                        .Suivis = TableDeBase<TXiSuiviStage>(*this),
                        .Stages = TableDeBase<TXiStage>(*this),
                        .Sessions = TableDeBase<TXiSessionDeStage>(*this),
                        .Fonctions = TableDeBase<TXiFonctionEntreprise>(*this),
                        .Entreprises = entreprises,
                        .LettresTypes = TableDeBase<TXiLettreType>(*this)});
  auto& villes = CreerRequetesMrv<TRequetesVisuVille>(TableDeBase<TXiVille>(*this),
                                                      TableDeBase<TXiDepartement>(*this));
  auto& eleves = TableDeBase<TXiEleve>(*this);
  auto& visuEleves = CreerRequetesMrv<TRequetesVisuEleve>(
      eleves, civilites, adresses,
      TSourcesEleveVisu{.Villes = &villes,
                        .Regimes = &regimes,
                        .MEF = &TableDeBase<TXiMEF>(*this),
                        .RelationsMatieres = &TableDeBase<TXiRelationMatiereEleve>(*this),
                        .Matieres = &matieres,
                        .Annee = &annee,
                        .RequetesEleves = Requetes<TRequetesEleve>(),
                        .VisuClasses = &classes,
                        .ClassesHistoriques = &TableDeBase<TXiClasseHistorique>(*this),
                        .Examens = &TableDeBase<TXiExamenScolaire>(*this)});
  auto& absences = CreerRequetesMrv<TRequetesVisuAbsenceEleve>(TSourcesVisuAbsenceEleve{
      .Absences = TableDeBase<TXiAbsenceEleve>(*this),
      .Grille = grille,
      .Annee = annee,
      .ParametresAbsences = ParametresDeBase<TParametresAbsenceEleve>(*this),
      .VisuProfesseurs = professeurs,
      .VisuEleves = visuEleves,
      .RequetesAbsences = *Requetes<TRequetesAbsenceEleve>(),
      .LibellesHoraires = libellesHoraires,
      .Places = places,
      .Matieres = matieres});
  auto& convocations =
      CreerRequetesMrv<TRequetesVisuConvocationVieScolaire>(TSourcesVisuConvocationVieScolaire{
          .Convocations = TableDeBase<TXiConvocationVieScolaire>(*this),
          .Evenements = TableDeBase<TXiConvocationVieScolaireEvenement>(*this),
          .ObservationsEleves = TableDeBase<TXiObservationIndividuEleve>(*this),
          .Observations = TableDeBase<TXiObservation>(*this),
          .VisuAbsences = absences,
          .VisuPersonnels = personnels,
          .VisuPunitions = punitions,
          .VisuRetards = retards,
          .VisuEleves = visuEleves,
          .ObjetsDossier = TableDeBase<TXiObjetDossier>(*this),
          .LibellesHoraires = libellesHoraires});
  auto& dispenses = CreerRequetesMrv<TRequetesVisuDispense>(
      TSourcesVisuDispense{.Dispenses = TableDeBase<TXiDispense>(*this),
                           .VisuEleves = visuEleves,
                           .VisuClasses = classes,
                           .Eleves = *FRequetesEleve,
                           .RequetesDispenses = *Requetes<TRequetesDispense>(),
                           .Matieres = matieres});
  CreerRequetesMrv<TRequetesVisuElementDossier>(
      TSourcesVisuElementDossier{.VisuAbsences = absences,
                                 .VisuCommunications = *Requetes<TRequetesVisuCommunication>(),
                                 .VisuConvocations = convocations,
                                 .VisuPunitions = punitions,
                                 .VisuRetards = retards,
                                 .VisuSanctions = sanctions,
                                 .VisuDispenses = dispenses,
                                 .RequetesElements = *Requetes<TRequetesElementDossier>(),
                                 .Communications = TableDeBase<TXiCommunication>(*this),
                                 .Dispenses = TableDeBase<TXiDispense>(*this),
                                 .Elements = TableDeBase<TXiElementDossier>(*this),
                                 .Punitions = TableDeBase<TXiPunition>(*this)});
  CreerRequetesMrv<TRequetesVisuPassageInfirmerie>(TSourcesVisuPassageInfirmerie{
      .Passages = TableDeBase<TXiPassageInfirmerie>(*this),
      .RequetesPassages = *Requetes<TRequetesPassageInfirmerie>(),
      .Actes = TableDeBase<TXiActeMedical>(*this),
      .Symptomes = TableDeBase<TXiSymptomeMedical>(*this),
      .RelationsActes = TableDeBase<TXiRelationActeMedicalPassageInfirmerie>(*this),
      .RelationsSymptomes = TableDeBase<TXiRelationSymptomeMedicalPassageInfirmerie>(*this),
      .Matieres = matieres,
      .VisuEleves = visuEleves});
  CreerRequetesMrv<TRequetesVisuRessourceEx>(
      TSourcesVisuRessourceEx{.Professeurs = professeursTable,
                              .Classes = TableDeBase<TXiClasse>(*this),
                              .Parties = parties,
                              .Groupes = TableDeBase<TXiGroupe>(*this),
                              .Salles = TableDeBase<TXiSalle>(*this),
                              .RelationsSalles = TableDeBase<TXiRelationSalles>(*this),
                              .Matieres = TableDeBase<TXiMatiere>(*this),
                              .Eleves = eleves,
                              .VisuEleves = visuEleves,
                              .Personnels = TableDeBase<TXiPersonnel>(*this),
                              .VisuPersonnels = personnels,
                              .Responsables = responsablesTable,
                              .VisuResponsables = responsables,
                              .VisuRessources = ressources});
}

void TBaseXiMrv::ReinitialiserCaches() {
  if (FRequetesEleve) FRequetesEleve->ReinitialiserCaches();
  if (auto* occupation = Requetes<TRequetesCacheOccupation>()) occupation->Reinitialiser();
  if (auto* occupation = Requetes<TRequetesCacheRessourceOccupation>())
    occupation->InvaliderTout({});
}

TypeTableauInfosTransaction TBaseXiMrv::InfosRollbackCaches() {
  TypeTableauInfosTransaction infos;
  if (FRequetesEleve) infos.push_back(FRequetesEleve->CreerInfosRollback());
  if (auto* occupation = Requetes<TRequetesCacheOccupation>())
    infos.push_back(occupation->CreerInfosRollback());
  if (auto* occupation = Requetes<TRequetesCacheRessourceOccupation>())
    infos.push_back(occupation->CreerInfosRollback());
  FFournisseursInfosTransaction->AjouterInfos(infos);
  return infos;
}

template <class E>
TXiClientServeur_* TBaseXiMrv::TableDeGenre(int64_t AOrdinal) {
  return AssocParGenre().Table(&InfoType<E>(), AOrdinal);
}

TXiClientServeur_* TBaseXiMrv::TableDeGenreRessource(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreRessource>(AOrdinal);
}

TXiClientServeur_* TBaseXiMrv::TableDeGenreRessourceEx(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreRessourceEx>(AOrdinal);
}

TXiClientServeur_* TBaseXiMrv::TableDeGenreIndividu(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreIndividu>(AOrdinal);
}

TXiClientServeur_* TBaseXiMrv::TableDeGenreGenerationAutomatiquePartie(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreGenerationAutomatiquePartie>(AOrdinal);
}

TXiClientServeur_* TBaseXiMrv::TableDeGenreArticleDispo(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreArticleDispo>(AOrdinal);
}

TXiClientServeur_* TBaseXiMrv::TableDeGenreFamille(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreFamille>(AOrdinal);
}

TXiClientServeur_* TBaseXiMrv::TableDeParticipantConseil(int64_t AOrdinal) {
  return TableDeGenre<TypeParticipantConseil>(AOrdinal);
}

TXiClientServeur_* TBaseXiMrv::TableDeGenreConvocationConseil(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreConvocationConseil>(AOrdinal);
}

TXiClientServeur_* TBaseXiMrv::TableDeGenreRencontre(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreRencontre>(AOrdinal);
}

std::vector<const TClasse*> TBaseXiMrv::TablesAPurger() {
  // Lesson contents and homework are not purged: the textbook holds them by
  // kind and number, a link no reference declares, so every one of them
  // would look unreferenced and go.
  return {&TXiCoordonnees::ClasseStatique(), &TXiAuthentifiant::ClasseStatique(),
          &TXiContraintesProfesseur::ClasseStatique(), &TXiContraintesClasse::ClasseStatique()};
}

void TBaseXiMrv::SupprimerArticlesOrphelins() {
  TBaseXi::SupprimerArticlesOrphelins();
  // A file no pupil holds goes with its medical information rows, those
  // first; a failure here surfaces.
  auto& dossiers = TableDeBase<TXiDossierMedical>(*this);
  auto& eleves = TableDeBase<TXiEleve>(*this);
  auto& informations = TableDeBase<TXiRelationDossierInfoMedical>(*this);
  for (uint32_t dossier : dossiers.ListeNumeros()) {
    if (!dossiers.ArticleExiste(dossier) || dossiers.EstReferenceDepuisTable(dossier, &eleves))
      continue;
    for (uint32_t information : informations.ListeNumeros())
      if (informations.ArticleExiste(information) &&
          informations.Donnees(information).NumeroDossierMedical == dossier)
        informations.Supprimer(information);
    dossiers.Supprimer(dossier);
  }
}

void TBaseXiMrv::CorrigerApresLecture() {
  auto& cours = TableDeBase<TXiCours>(*this);
  for (uint32_t numero : cours.ListeNumeros()) {
    if (!cours.ArticleExiste(numero)) continue;
    TypeCours article = cours.Donnees(numero);
    const bool normal = article.StatutCours == EnseignementNormal;
    bool automatique = false;
    if (normal)
      automatique = FAlternanceDeCours ? FAlternanceDeCours(numero) == article.NumeroAlternance
                                       : article.AlternanceAutomatique;
    bool change = false;
    if (article.AlternanceAutomatique != automatique) {
      article.AlternanceAutomatique = automatique;
      change = true;
    }
    if (article.DansDomaine != normal) {
      article.DansDomaine = normal;
      change = true;
    }
    if (change) cours.Modifier(numero, article);
  }
}

void TBaseXiMrv::LeverServiceNonRecense(const TGUID& AGuid) {
  throw Exception("Service non recensé " + AGuid.Texte());
}

}  // namespace calvane

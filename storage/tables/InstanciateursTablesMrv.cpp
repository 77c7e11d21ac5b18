#include "storage/tables/InstanciateursTablesMrv.h"

#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/OrdreChargementTables.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceEleve.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceFormatGEP.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceInternat.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceRepas.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceRessource.h"
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceEleve.h"
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceRessource.h"
#include "storage/tables/absences/RuzTableMrv_MotifRetard.h"
#include "storage/tables/absences/RuzTableMrv_RelationAbsenceRessourceProf.h"
#include "storage/tables/absences/RuzTableMrv_Retard.h"
#include "storage/tables/absences/RuzTableMrv_SuiviAbsenceRetard.h"
#include "storage/tables/absences/TablesStockeesAbsences.h"
#include "storage/tables/annee/TablesStockeesAnnee.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_CahierDeTexte.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_CategorieCahierDeTexte.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_ContenuDeCours.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_DocumentJoint.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_ModeleTravailAFaire.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_Progression.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationCahierDeTexteElement.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationDocumentJointTAF.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationDossierProgression.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationDossierProgressionElement.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationTravailAFaireEleve.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_TravailAFaire.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_VisaCahierDeTexte.h"
#include "storage/tables/cahierdetexte/TablesStockeesCahierDeTexte.h"
#include "storage/tables/calculateur/TablesStockeesCalculateur.h"
#include "storage/tables/calendrier/TablesStockeesCalendrier.h"
#include "storage/tables/classes/RuzTableMrv_ClasseHistorique.h"
#include "storage/tables/classes/TablesStockeesClasses.h"
#include "storage/tables/competences/RuzTableMrv_Competence.h"
#include "storage/tables/competences/RuzTableMrv_Evaluation.h"
#include "storage/tables/competences/RuzTableMrv_InfosBrevetEleve.h"
#include "storage/tables/competences/RuzTableMrv_NiveauDAcquisition.h"
#include "storage/tables/competences/RuzTableMrv_Palier.h"
#include "storage/tables/competences/RuzTableMrv_PilierDeCompetence.h"
#include "storage/tables/competences/RuzTableMrv_RelationClassePilierDeCompetence.h"
#include "storage/tables/competences/RuzTableMrv_RelationEleveCompetence.h"
#include "storage/tables/competences/RuzTableMrv_RelationEleveElementPilier.h"
#include "storage/tables/competences/RuzTableMrv_RelationElevePilierDeCompetence.h"
#include "storage/tables/competences/RuzTableMrv_RelationEleveSousItem.h"
#include "storage/tables/competences/RuzTableMrv_RelationEvaluationEleve.h"
#include "storage/tables/competences/RuzTableMrv_RelationEvaluationSousItem.h"
#include "storage/tables/competences/RuzTableMrv_RelationItemNiveau.h"
#include "storage/tables/competences/RuzTableMrv_RelationItemNiveauPersonnel.h"
#include "storage/tables/competences/RuzTableMrv_RelationItemNiveauProfesseur.h"
#include "storage/tables/competences/RuzTableMrv_RelationPalierPilierDeCompetence.h"
#include "storage/tables/competences/RuzTableMrv_RelationSousItemNiveau.h"
#include "storage/tables/competences/RuzTableMrv_RelationSousItemNiveauPersonnel.h"
#include "storage/tables/competences/RuzTableMrv_RelationSousItemNiveauProfesseur.h"
#include "storage/tables/competences/RuzTableMrv_SousItem.h"
#include "storage/tables/competences/TablesStockeesCompetences.h"
#include "storage/tables/contacts/RuzTableMrv_Authentifiant.h"
#include "storage/tables/contacts/RuzTableMrv_Civilite.h"
#include "storage/tables/contacts/RuzTableMrv_Coordonnees.h"
#include "storage/tables/contacts/RuzTableMrv_ListesReference.h"
#include "storage/tables/contacts/RuzTableMrv_LiveEdu.h"
#include "storage/tables/contacts/RuzTableMrv_Ville.h"
#include "storage/tables/contacts/TablesStockeesContacts.h"
#include "storage/tables/courriers/RuzTableMrv_LettreEnvoyee.h"
#include "storage/tables/courriers/RuzTableMrv_LettreType.h"
#include "storage/tables/courriers/RuzTableMrv_MailType.h"
#include "storage/tables/courriers/RuzTableMrv_SMSEnvoye.h"
#include "storage/tables/courriers/RuzTableMrv_SMSType.h"
#include "storage/tables/courriers/RuzTableMrv_Signature.h"
#include "storage/tables/courriers/TablesStockeesCourriers.h"
#include "storage/tables/cours/TablesStockeesCours.h"
#include "storage/tables/dep/RuzTableMrv_DemiJourneeFermeeDEP.h"
#include "storage/tables/dep/TablesStockeesDep.h"
#include "storage/tables/droits/RuzTableMrv_PrecisionDroit.h"
#include "storage/tables/droits/TablesStockeesDroits.h"
#include "storage/tables/eleves/RuzTableMrv_DocJointEleve.h"
#include "storage/tables/eleves/RuzTableMrv_DossierMedical.h"
#include "storage/tables/eleves/RuzTableMrv_ECTSEleve.h"
#include "storage/tables/eleves/RuzTableMrv_Eleve.h"
#include "storage/tables/eleves/RuzTableMrv_EleveGEP.h"
#include "storage/tables/eleves/RuzTableMrv_EleveHistorique.h"
#include "storage/tables/eleves/RuzTableMrv_InfoMedicale.h"
#include "storage/tables/eleves/RuzTableMrv_IssueInterventionInfirmerie.h"
#include "storage/tables/eleves/RuzTableMrv_PassageInfirmerie.h"
#include "storage/tables/eleves/RuzTableMrv_RaisonNonCotisationMutuelle.h"
#include "storage/tables/eleves/RuzTableMrv_RegimeEleve.h"
#include "storage/tables/eleves/RuzTableMrv_RegimeSortie.h"
#include "storage/tables/eleves/RuzTableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "storage/tables/eleves/RuzTableMrv_RelationBourseEleve.h"
#include "storage/tables/eleves/RuzTableMrv_RelationDossierInfoMedical.h"
#include "storage/tables/eleves/RuzTableMrv_RelationRessourceEleve.h"
#include "storage/tables/eleves/RuzTableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "storage/tables/eleves/RuzTableMrv_SymptomeMedical.h"
#include "storage/tables/eleves/RuzTableMrv_TypeInterventionInfirmerie.h"
#include "storage/tables/eleves/TablesStockeesEleves.h"
#include "storage/tables/entreprises/RuzTableMrv_Entreprise.h"
#include "storage/tables/entreprises/RuzTableMrv_FonctionEntreprise.h"
#include "storage/tables/entreprises/RuzTableMrv_MaitreDeStage.h"
#include "storage/tables/entreprises/RuzTableMrv_RelationEntrepriseMetier.h"
#include "storage/tables/entreprises/TablesStockeesEntreprises.h"
#include "storage/tables/equipes/RuzTableMrv_HorsEquipePedagogiqueRestreinte.h"
#include "storage/tables/etablissements/RuzTableMrv_Contrat.h"
#include "storage/tables/etablissements/RuzTableMrv_DocJointEtablissement.h"
#include "storage/tables/etablissements/RuzTableMrv_Entete.h"
#include "storage/tables/etablissements/RuzTableMrv_Etablissement.h"
#include "storage/tables/etablissements/RuzTableMrv_EtablissementBase.h"
#include "storage/tables/etablissements/RuzTableMrv_GenreEtablissement.h"
#include "storage/tables/etablissements/RuzTableMrv_RelationEtablissementLV1.h"
#include "storage/tables/etablissements/RuzTableMrv_Zone.h"
#include "storage/tables/etablissements/TablesStockeesEtablissements.h"
#include "storage/tables/familles/TablesStockeesFamilles.h"
#include "storage/tables/fichiers/TablesStockeesFichiers.h"
#include "storage/tables/gep/RuzTableMrv_DivisionGEP.h"
#include "storage/tables/gep/RuzTableMrv_FonctionProf.h"
#include "storage/tables/gep/RuzTableMrv_ProfesseurGEP.h"
#include "storage/tables/gep/RuzTableMrv_RelationCoursServiceGEP.h"
#include "storage/tables/gep/RuzTableMrv_RelationGroupeDivisionGEP.h"
#include "storage/tables/gep/RuzTableMrv_RelationGroupeEleveGEP.h"
#include "storage/tables/gep/RuzTableMrv_ServiceGEP.h"
#include "storage/tables/gep/TablesStockeesGep.h"
#include "storage/tables/grille/RuzTableMrv_SequenceGrille.h"
#include "storage/tables/grille/TablesStockeesGrille.h"
#include "storage/tables/groupes/RuzTableMrv_Groupe.h"
#include "storage/tables/groupes/RuzTableMrv_GroupeGEP.h"
#include "storage/tables/groupes/RuzTableMrv_RelationGroupeComposante.h"
#include "storage/tables/groupes/TablesStockeesGroupes.h"
#include "storage/tables/historiques/RuzTableMrv_Historique.h"
#include "storage/tables/internet/TablesStockeesInternet.h"
#include "storage/tables/journal/RuzTableMrv_InformationBase.h"
#include "storage/tables/matieres/TablesStockeesMatieres.h"
#include "storage/tables/modalites/TablesStockeesModalites.h"
#include "storage/tables/niveaux/RuzTableMrv_ExamenScolaire.h"
#include "storage/tables/niveaux/RuzTableMrv_Filiere.h"
#include "storage/tables/niveaux/RuzTableMrv_MEF.h"
#include "storage/tables/niveaux/RuzTableMrv_Niveau.h"
#include "storage/tables/niveaux/RuzTableMrv_RelationClasseMEF.h"
#include "storage/tables/niveaux/RuzTableMrv_RelationExamenScolaireMetaMatiere.h"
#include "storage/tables/niveaux/RuzTableMrv_RelationMatiereMEF.h"
#include "storage/tables/niveaux/TablesStockeesNiveaux.h"
#include "storage/tables/notation/TablesStockeesNotation.h"
#include "storage/tables/orientation/TablesStockeesOrientation.h"
#include "storage/tables/personnels/RuzTableMrv_PersonnelHistorique.h"
#include "storage/tables/personnels/TablesStockeesPersonnels.h"
#include "storage/tables/previsionnel/TablesStockeesPrevisionnel.h"
#include "storage/tables/professeurs/RuzTableMrv_ProfesseurHistorique.h"
#include "storage/tables/professeurs/TablesStockeesProfesseurs.h"
#include "storage/tables/profils/TablesStockeesProfils.h"
#include "storage/tables/publication/TablesStockeesPublication.h"
#include "storage/tables/releves/TablesStockeesReleves.h"
#include "storage/tables/rencontres/TablesStockeesRencontres.h"
#include "storage/tables/responsables/RuzTableMrv_RelationEleveResponsable.h"
#include "storage/tables/responsables/RuzTableMrv_RelationProfessionSituation.h"
#include "storage/tables/responsables/RuzTableMrv_Responsable.h"
#include "storage/tables/responsables/TablesStockeesResponsables.h"
#include "storage/tables/ressources/TablesStockeesRessources.h"
#include "storage/tables/salles/RuzTableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "storage/tables/salles/RuzTableMrv_RelationSalles.h"
#include "storage/tables/salles/RuzTableMrv_Salle.h"
#include "storage/tables/salles/RuzTableMrv_Site.h"
#include "storage/tables/stages/TablesStockeesStages.h"
#include "storage/tables/statistiques/TablesStockeesStatistiques.h"
#include "storage/tables/utilisateurs/TablesStockeesUtilisateurs.h"
#include "storage/tables/viescolaire/RuzTableMrv_ActeurDossier.h"
#include "storage/tables/viescolaire/RuzTableMrv_Communication.h"
#include "storage/tables/viescolaire/RuzTableMrv_ConseilDeClasse.h"
#include "storage/tables/viescolaire/RuzTableMrv_ControleDemiPension.h"
#include "storage/tables/viescolaire/RuzTableMrv_ConvocationVieScolaire.h"
#include "storage/tables/viescolaire/RuzTableMrv_CoursGenantSession.h"
#include "storage/tables/viescolaire/RuzTableMrv_Dispense.h"
#include "storage/tables/viescolaire/RuzTableMrv_Dossier.h"
#include "storage/tables/viescolaire/RuzTableMrv_HoraireSession.h"
#include "storage/tables/viescolaire/RuzTableMrv_IndisponibiliteConseil.h"
#include "storage/tables/viescolaire/RuzTableMrv_IndisponibiliteParticipantConseil.h"
#include "storage/tables/viescolaire/RuzTableMrv_LieuDossier.h"
#include "storage/tables/viescolaire/RuzTableMrv_Media.h"
#include "storage/tables/viescolaire/RuzTableMrv_MemoEleve.h"
#include "storage/tables/viescolaire/RuzTableMrv_NaturePunition.h"
#include "storage/tables/viescolaire/RuzTableMrv_NatureSanction.h"
#include "storage/tables/viescolaire/RuzTableMrv_ObjetDossier.h"
#include "storage/tables/viescolaire/RuzTableMrv_Observation.h"
#include "storage/tables/viescolaire/RuzTableMrv_ObservationIndividuEleve.h"
#include "storage/tables/viescolaire/RuzTableMrv_ProgrammationPunition.h"
#include "storage/tables/viescolaire/RuzTableMrv_Punition.h"
#include "storage/tables/viescolaire/RuzTableMrv_RelationConseilCoursMaintenu.h"
#include "storage/tables/viescolaire/RuzTableMrv_RelationDocJointEleveEvenementVS.h"
#include "storage/tables/viescolaire/RuzTableMrv_RelationObservationIndividu.h"
#include "storage/tables/viescolaire/RuzTableMrv_RelationSanctionSanctionsPrecedentes.h"
#include "storage/tables/viescolaire/RuzTableMrv_ReportPunition.h"
#include "storage/tables/viescolaire/RuzTableMrv_Sanction.h"
#include "storage/tables/viescolaire/RuzTableMrv_SessionConseil.h"
#include "storage/tables/viescolaire/RuzTableMrv_StructureAccueil.h"
#include "storage/tables/viescolaire/TablesStockeesVieScolaire.h"

namespace calvane {

const std::vector<TInstanciateurTable>& InstanciateursTablesMrv() {
  static const std::vector<TInstanciateurTable> instanciateurs = [] {
    std::vector<TInstanciateurTable> liste = {
        {TInstanciateurAbsenceEleve::kNomTable, &TInstanciateurAbsenceEleve::Instancier},
        {TInstanciateurAbsenceInternat::kNomTable, &TInstanciateurAbsenceInternat::Instancier},
        {TInstanciateurAbsenceRepas::kNomTable, &TInstanciateurAbsenceRepas::Instancier},
        {TInstanciateurAbsenceFormatGEP::kNomTable, &TInstanciateurAbsenceFormatGEP::Instancier},
        {TInstanciateurSequenceAbsence::kNomTable, &TInstanciateurSequenceAbsence::Instancier},
        {TInstanciateurSequenceGrille::kNomTable, &TInstanciateurSequenceGrille::Instancier},
        {TInstanciateurRelationAbsenceRessourceProf::kNomTable,
         &TInstanciateurRelationAbsenceRessourceProf::Instancier},
        {TInstanciateurAuthentifiant::kNomTable, &TInstanciateurAuthentifiant::Instancier},
        {TInstanciateurPrioriteRessourceGroupeDeSalles::kNomTable,
         &TInstanciateurPrioriteRessourceGroupeDeSalles::Instancier},
        {TInstanciateurIndisponibiliteParticipantConseil::kNomTable,
         &TInstanciateurIndisponibiliteParticipantConseil::Instancier},
        {TInstanciateurHorsEquipePedagogiqueRestreinte::kNomTable,
         &TInstanciateurHorsEquipePedagogiqueRestreinte::Instancier},
        {TInstanciateurMEFGEP::kNomTable, &TInstanciateurMEFGEP::Instancier},
        {TInstanciateurNiveau::kNomTable, &TInstanciateurNiveau::Instancier},
        {TInstanciateurMEF::kNomTable, &TInstanciateurMEF::Instancier},
        {TInstanciateurNiveauDAcquisition::kNomTable,
         &TInstanciateurNiveauDAcquisition::Instancier},
        {TInstanciateurRelationSalles::kNomTable, &TInstanciateurRelationSalles::Instancier},
        {TInstanciateurRelationRessourceEleve::kNomTable,
         &TInstanciateurRelationRessourceEleve::Instancier},
        {TInstanciateurEleve::kNomTable, &TInstanciateurEleve::Instancier},
        {TInstanciateurEleveGEP::kNomTable, &TInstanciateurEleveGEP::Instancier},
        {TInstanciateurEleveHistorique::kNomTable, &TInstanciateurEleveHistorique::Instancier},
        {TInstanciateurDossier::kNomTable, &TInstanciateurDossier::Instancier},
        {TInstanciateurElementDossier::kNomTable, &TInstanciateurElementDossier::Instancier},
        {TInstanciateurObjetDossier::kNomTable, &TInstanciateurObjetDossier::Instancier},
        {TInstanciateurActeurDossier::kNomTable, &TInstanciateurActeurDossier::Instancier},
        {TInstanciateurObservation::kNomTable, &TInstanciateurObservation::Instancier},
        {TInstanciateurInfoMedicale::kNomTable, &TInstanciateurInfoMedicale::Instancier},
        {TInstanciateurIssueInterventionInfirmerie::kNomTable,
         &TInstanciateurIssueInterventionInfirmerie::Instancier},
        {TInstanciateurLieuDossier::kNomTable, &TInstanciateurLieuDossier::Instancier},
        {TInstanciateurModeleTravailAFaire::kNomTable,
         &TInstanciateurModeleTravailAFaire::Instancier},
        {TInstanciateurPassageInfirmerie::kNomTable, &TInstanciateurPassageInfirmerie::Instancier},
        {TInstanciateurMaitreDeStage::kNomTable, &TInstanciateurMaitreDeStage::Instancier},
        {TInstanciateurLiveEdu::kNomTable, &TInstanciateurLiveEdu::Instancier},
        {TInstanciateurMedia::kNomTable, &TInstanciateurMedia::Instancier},
        {TInstanciateurInfosBrevetEleve::kNomTable, &TInstanciateurInfosBrevetEleve::Instancier},
        {TInstanciateurProfesseurGEP::kNomTable, &TInstanciateurProfesseurGEP::Instancier},
        {TInstanciateurProfesseurHistorique::kNomTable,
         &TInstanciateurProfesseurHistorique::Instancier},
        {TInstanciateurGroupe::kNomTable, &TInstanciateurGroupe::Instancier},
        {TInstanciateurGroupeGEP::kNomTable, &TInstanciateurGroupeGEP::Instancier},
        {TInstanciateurClasseHistorique::kNomTable, &TInstanciateurClasseHistorique::Instancier},
        {TInstanciateurPersonnelHistorique::kNomTable,
         &TInstanciateurPersonnelHistorique::Instancier},
        {TInstanciateurFonctionProf::kNomTable, &TInstanciateurFonctionProf::Instancier},
        {TInstanciateurGrade::kNomTable, &TInstanciateurGrade::Instancier},
        {TInstanciateurConseilDeClasse::kNomTable, &TInstanciateurConseilDeClasse::Instancier},
        {TInstanciateurConvocationConseil::kNomTable,
         &TInstanciateurConvocationConseil::Instancier},
        {TInstanciateurConvocationVieScolaire::kNomTable,
         &TInstanciateurConvocationVieScolaire::Instancier},
        {TInstanciateurConvocationVieScolaireEvenement::kNomTable,
         &TInstanciateurConvocationVieScolaireEvenement::Instancier},
        {TInstanciateurCompetence::kNomTable, &TInstanciateurCompetence::Instancier},
        {TInstanciateurElementPilierDeCompetence::kNomTable,
         &TInstanciateurElementPilierDeCompetence::Instancier},
        {TInstanciateurECTSEleve::kNomTable, &TInstanciateurECTSEleve::Instancier},
        {TInstanciateurEvaluation::kNomTable, &TInstanciateurEvaluation::Instancier},
        {TInstanciateurEvaluationHistorique::kNomTable,
         &TInstanciateurEvaluationHistorique::Instancier},
        {TInstanciateurExamenScolaire::kNomTable, &TInstanciateurExamenScolaire::Instancier},
        {TInstanciateurPalier::kNomTable, &TInstanciateurPalier::Instancier},
        {TInstanciateurProgression::kNomTable, &TInstanciateurProgression::Instancier},
        {TInstanciateurPilierDeCompetence::kNomTable,
         &TInstanciateurPilierDeCompetence::Instancier},
        {TInstanciateurMotifAbsenceEleve::kNomTable, &TInstanciateurMotifAbsenceEleve::Instancier},
        {TInstanciateurMotifAbsenceRessource::kNomTable,
         &TInstanciateurMotifAbsenceRessource::Instancier},
        {TInstanciateurMotifRetard::kNomTable, &TInstanciateurMotifRetard::Instancier},
        {TInstanciateurNaturePunition::kNomTable, &TInstanciateurNaturePunition::Instancier},
        {TInstanciateurNatureSanction::kNomTable, &TInstanciateurNatureSanction::Instancier},
        {TInstanciateurEntete::kNomTable, &TInstanciateurEntete::Instancier},
        {TInstanciateurInformationBase::kNomTable, &TInstanciateurInformationBase::Instancier},
        {TInstanciateurLettreType::kNomTable, &TInstanciateurLettreType::Instancier},
        {TInstanciateurMailType::kNomTable, &TInstanciateurMailType::Instancier},
        {TInstanciateurCahierDeTexte::kNomTable, &TInstanciateurCahierDeTexte::Instancier},
        {TInstanciateurCategorieCahierDeTexte::kNomTable,
         &TInstanciateurCategorieCahierDeTexte::Instancier},
        {TInstanciateurCivilite::kNomTable, &TInstanciateurCivilite::Instancier},
        {TInstanciateurRelationMatiereMEF::kNomTable,
         &TInstanciateurRelationMatiereMEF::Instancier},
        {TInstanciateurRelationRelationsMatiereMEF::kNomTable,
         &TInstanciateurRelationRelationsMatiereMEF::Instancier},
        {TInstanciateurVille::kNomTable, &TInstanciateurVille::Instancier},
        {TInstanciateurZone::kNomTable, &TInstanciateurZone::Instancier},
        {TInstanciateurSalle::kNomTable, &TInstanciateurSalle::Instancier},
        {TInstanciateurSite::kNomTable, &TInstanciateurSite::Instancier},
        {TInstanciateurTrajetSite::kNomTable, &TInstanciateurTrajetSite::Instancier},
        {TInstanciateurHistorique::kNomTable, &TInstanciateurHistorique::Instancier},
        {TInstanciateurCoordonnees::kNomTable, &TInstanciateurCoordonnees::Instancier},
        {TInstanciateurEntreprise::kNomTable, &TInstanciateurEntreprise::Instancier},
        {TInstanciateurEtablissement::kNomTable, &TInstanciateurEtablissement::Instancier},
        {TInstanciateurGenreEtablissement::kNomTable,
         &TInstanciateurGenreEtablissement::Instancier},
        {TInstanciateurEtablissementBase::kNomTable, &TInstanciateurEtablissementBase::Instancier},
        {TInstanciateurFiliere::kNomTable, &TInstanciateurFiliere::Instancier},
        {TInstanciateurDocJointEleve::kNomTable, &TInstanciateurDocJointEleve::Instancier},
        {TInstanciateurContrat::kNomTable, &TInstanciateurContrat::Instancier},
        {TInstanciateurDivisionGEP::kNomTable, &TInstanciateurDivisionGEP::Instancier},
        {TInstanciateurRetard::kNomTable, &TInstanciateurRetard::Instancier},
        {TInstanciateurSuiviAbsenceRetard::kNomTable,
         &TInstanciateurSuiviAbsenceRetard::Instancier},
        {TInstanciateurStructureAccueil::kNomTable, &TInstanciateurStructureAccueil::Instancier},
        {TInstanciateurSanction::kNomTable, &TInstanciateurSanction::Instancier},
        {TInstanciateurSymptomeMedical::kNomTable, &TInstanciateurSymptomeMedical::Instancier},
        {TInstanciateurTypeInterventionInfirmerie::kNomTable,
         &TInstanciateurTypeInterventionInfirmerie::Instancier},
        {TInstanciateurPunition::kNomTable, &TInstanciateurPunition::Instancier},
        {TInstanciateurRelationDocJointEleveEvenementVS::kNomTable,
         &TInstanciateurRelationDocJointEleveEvenementVS::Instancier},
        {TInstanciateurRelationDossierInfoMedical::kNomTable,
         &TInstanciateurRelationDossierInfoMedical::Instancier},
        {TInstanciateurRelationEleveResponsable::kNomTable,
         &TInstanciateurRelationEleveResponsable::Instancier},
        {TInstanciateurRelationBourseEleveGEP::kNomTable,
         &TInstanciateurRelationBourseEleveGEP::Instancier},
        {TInstanciateurRelationDossierProgressionElement::kNomTable,
         &TInstanciateurRelationDossierProgressionElement::Instancier},
        {TInstanciateurSMSType::kNomTable, &TInstanciateurSMSType::Instancier},
        {TInstanciateurSMSEnvoye::kNomTable, &TInstanciateurSMSEnvoye::Instancier},
        {TInstanciateurSignature::kNomTable, &TInstanciateurSignature::Instancier},
        {TInstanciateurResponsable::kNomTable, &TInstanciateurResponsable::Instancier},
        {TInstanciateurRelationSanctionSanctionsPrecedentes::kNomTable,
         &TInstanciateurRelationSanctionSanctionsPrecedentes::Instancier},
        {TInstanciateurRelationActeMedicalPassageInfirmerie::kNomTable,
         &TInstanciateurRelationActeMedicalPassageInfirmerie::Instancier},
        {TInstanciateurRelationSymptomeMedicalPassageInfirmerie::kNomTable,
         &TInstanciateurRelationSymptomeMedicalPassageInfirmerie::Instancier},
        {TInstanciateurRelationItemNiveau::kNomTable,
         &TInstanciateurRelationItemNiveau::Instancier},
        {TInstanciateurRelationSousItemNiveau::kNomTable,
         &TInstanciateurRelationSousItemNiveau::Instancier},
        {TInstanciateurRelationSousItemNiveauPersonnel::kNomTable,
         &TInstanciateurRelationSousItemNiveauPersonnel::Instancier},
        {TInstanciateurRelationSousItemNiveauProfesseur::kNomTable,
         &TInstanciateurRelationSousItemNiveauProfesseur::Instancier},
        {TInstanciateurRelationPalierPilierDeCompetence::kNomTable,
         &TInstanciateurRelationPalierPilierDeCompetence::Instancier},
        {TInstanciateurSousItem::kNomTable, &TInstanciateurSousItem::Instancier},
        {TInstanciateurRelationClassePilierDeCompetence::kNomTable,
         &TInstanciateurRelationClassePilierDeCompetence::Instancier},
        {TInstanciateurRelationEleveElementPilier::kNomTable,
         &TInstanciateurRelationEleveElementPilier::Instancier},
        {TInstanciateurRelationElevePilierDeCompetence::kNomTable,
         &TInstanciateurRelationElevePilierDeCompetence::Instancier},
        {TInstanciateurRelationExamenScolaireMetaMatiere::kNomTable,
         &TInstanciateurRelationExamenScolaireMetaMatiere::Instancier},
        {TInstanciateurRelationEleveCompetence::kNomTable,
         &TInstanciateurRelationEleveCompetence::Instancier},
        {TInstanciateurRelationEleveSousItem::kNomTable,
         &TInstanciateurRelationEleveSousItem::Instancier},
        {TInstanciateurRelationEvaluationSousItem::kNomTable,
         &TInstanciateurRelationEvaluationSousItem::Instancier},
        {TInstanciateurSessionConseil::kNomTable, &TInstanciateurSessionConseil::Instancier},
        {TInstanciateurRelationTravailAFaireEleve::kNomTable,
         &TInstanciateurRelationTravailAFaireEleve::Instancier},
    };
    // The domains that list their tables themselves.
    AjouterInstanciateursAnnee(liste);
    AjouterInstanciateursEleves(liste);
    AjouterInstanciateursFamilles(liste);
    AjouterInstanciateursRessources(liste);
    AjouterInstanciateursContacts(liste);
    AjouterInstanciateursCahierDeTexte(liste);
    AjouterInstanciateursMatieres(liste);
    AjouterInstanciateursNotation(liste);
    AjouterInstanciateursProfesseurs(liste);
    AjouterInstanciateursPrevisionnel(liste);
    AjouterInstanciateursVieScolaire(liste);
    AjouterInstanciateursCours(liste);
    AjouterInstanciateursGep(liste);
    AjouterInstanciateursOrientation(liste);
    AjouterInstanciateursStages(liste);
    AjouterInstanciateursEtablissements(liste);
    AjouterInstanciateursCalendrier(liste);
    AjouterInstanciateursClasses(liste);
    AjouterInstanciateursCompetences(liste);
    AjouterInstanciateursNiveaux(liste);
    AjouterInstanciateursRencontres(liste);
    AjouterInstanciateursResponsables(liste);
    AjouterInstanciateursFichiers(liste);
    AjouterInstanciateursEntreprises(liste);
    AjouterInstanciateursAbsences(liste);
    AjouterInstanciateursCourriers(liste);
    AjouterInstanciateursDep(liste);
    AjouterInstanciateursDroits(liste);
    AjouterInstanciateursGrille(liste);
    AjouterInstanciateursGroupes(liste);
    AjouterInstanciateursModalites(liste);
    AjouterInstanciateursStatistiques(liste);
    AjouterInstanciateursUtilisateurs(liste);
    AjouterInstanciateursCalculateur(liste);
    AjouterInstanciateursPersonnels(liste);
    AjouterInstanciateursProfils(liste);
    AjouterInstanciateursPublication(liste);
    AjouterInstanciateursReleves(liste);
    AjouterInstanciateursInternet(liste);
    // Listed by folder here; registered in the base's load order.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const TInstanciateurTable& AGauche, const TInstanciateurTable& ADroite) {
                       return RangChargementTable(AGauche.Nom) < RangChargementTable(ADroite.Nom);
                     });
    return liste;
  }();
  return instanciateurs;
}

const TInstanciateurTable& InstanciateurTableMrv(std::string_view ANom) {
  for (const TInstanciateurTable& instanciateur : InstanciateursTablesMrv())
    if (instanciateur.Nom == ANom) return instanciateur;
  throw Exception("Table stockée inconnue : " + std::string(ANom));
}

}  // namespace calvane

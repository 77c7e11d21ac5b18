#include "storage/tables/InstanciateursTablesMrv.h"

#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/OrdreChargementTables.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceFormatGEP.h"
#include "storage/tables/absences/TablesStockeesAbsences.h"
#include "storage/tables/annee/TablesStockeesAnnee.h"
#include "storage/tables/cahierdetexte/TablesStockeesCahierDeTexte.h"
#include "storage/tables/calculateur/RuzTableMrv_RelationAssouplissementMatiereRessource.h"
#include "storage/tables/calculateur/RuzTableMrv_RelationViolationCours.h"
#include "storage/tables/calculateur/RuzTableMrv_Violation.h"
#include "storage/tables/calendrier/RuzTableMrv_Alternance.h"
#include "storage/tables/calendrier/RuzTableMrv_Calendrier.h"
#include "storage/tables/calendrier/RuzTableMrv_JourFerie.h"
#include "storage/tables/calendrier/RuzTableMrv_PeriodeCalendrier.h"
#include "storage/tables/calendrier/RuzTableMrv_PreselectionSemaine.h"
#include "storage/tables/calendrier/RuzTableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "storage/tables/calendrier/TablesStockeesCalendrier.h"
#include "storage/tables/classes/RuzTableMrv_Classe.h"
#include "storage/tables/classes/RuzTableMrv_ClasseHistorique.h"
#include "storage/tables/classes/RuzTableMrv_ContrainteMatiereClasse.h"
#include "storage/tables/classes/RuzTableMrv_ContraintesClasse.h"
#include "storage/tables/classes/RuzTableMrv_PartieDeClasse.h"
#include "storage/tables/classes/RuzTableMrv_Partition.h"
#include "storage/tables/classes/RuzTableMrv_RelationClasseMatiere.h"
#include "storage/tables/classes/RuzTableMrv_RelationClassePP.h"
#include "storage/tables/classes/RuzTableMrv_RelationPartiesDeClasse.h"
#include "storage/tables/classes/TablesStockeesClasses.h"
#include "storage/tables/competences/TablesStockeesCompetences.h"
#include "storage/tables/contacts/TablesStockeesContacts.h"
#include "storage/tables/courriers/TablesStockeesCourriers.h"
#include "storage/tables/cours/RuzTableMrv_AnnulationCours.h"
#include "storage/tables/cours/RuzTableMrv_Cours.h"
#include "storage/tables/cours/RuzTableMrv_DetachementCDT.h"
#include "storage/tables/cours/RuzTableMrv_Disponibilite.h"
#include "storage/tables/cours/RuzTableMrv_EtiquetteCours.h"
#include "storage/tables/cours/RuzTableMrv_InfosDemandeRemplacement.h"
#include "storage/tables/cours/RuzTableMrv_LibelleCours.h"
#include "storage/tables/cours/RuzTableMrv_MemoCours.h"
#include "storage/tables/cours/RuzTableMrv_Ponderation.h"
#include "storage/tables/cours/RuzTableMrv_RelationCours.h"
#include "storage/tables/cours/RuzTableMrv_RelationCoursEtiquette.h"
#include "storage/tables/cours/RuzTableMrv_RelationCoursRessource.h"
#include "storage/tables/cours/RuzTableMrv_RelationCoursSubstitut.h"
#include "storage/tables/cours/RuzTableMrv_RelationDetachementCDTRessource.h"
#include "storage/tables/cours/RuzTableMrv_SaisiePrecision.h"
#include "storage/tables/cours/TablesStockeesCours.h"
#include "storage/tables/dep/RuzTableMrv_DemiJourneeFermeeDEP.h"
#include "storage/tables/dep/TablesStockeesDep.h"
#include "storage/tables/droits/RuzTableMrv_PrecisionDroit.h"
#include "storage/tables/droits/TablesStockeesDroits.h"
#include "storage/tables/eleves/TablesStockeesEleves.h"
#include "storage/tables/entreprises/TablesStockeesEntreprises.h"
#include "storage/tables/equipes/TablesStockeesEquipes.h"
#include "storage/tables/etablissements/TablesStockeesEtablissements.h"
#include "storage/tables/familles/TablesStockeesFamilles.h"
#include "storage/tables/fichiers/RuzTableMrv_FichierExterne.h"
#include "storage/tables/fichiers/RuzTableMrv_RapportsImport.h"
#include "storage/tables/fichiers/TablesStockeesFichiers.h"
#include "storage/tables/gep/TablesStockeesGep.h"
#include "storage/tables/grille/RuzTableMrv_LibelleHoraire.h"
#include "storage/tables/grille/RuzTableMrv_Recreation.h"
#include "storage/tables/grille/RuzTableMrv_Sequence.h"
#include "storage/tables/grille/RuzTableMrv_SequenceGrille.h"
#include "storage/tables/grille/TablesStockeesGrille.h"
#include "storage/tables/groupes/RuzTableMrv_Groupe.h"
#include "storage/tables/groupes/RuzTableMrv_GroupeGEP.h"
#include "storage/tables/groupes/RuzTableMrv_RelationGroupeComposante.h"
#include "storage/tables/groupes/TablesStockeesGroupes.h"
#include "storage/tables/historiques/TablesStockeesHistoriques.h"
#include "storage/tables/internet/RuzTablesMrv_InternetActualites.h"
#include "storage/tables/internet/RuzTablesMrv_InternetAgenda.h"
#include "storage/tables/journal/TablesStockeesJournal.h"
#include "storage/tables/matieres/RuzTableMrv_Discipline.h"
#include "storage/tables/matieres/RuzTableMrv_LV1.h"
#include "storage/tables/matieres/RuzTableMrv_LiensMatieres.h"
#include "storage/tables/matieres/RuzTableMrv_Matiere.h"
#include "storage/tables/matieres/RuzTableMrv_MatiereGEP.h"
#include "storage/tables/matieres/RuzTableMrv_MetaMatiere.h"
#include "storage/tables/matieres/RuzTableMrv_PoleDisciplinaire.h"
#include "storage/tables/matieres/RuzTableMrv_RelationMetaMatiereEleve.h"
#include "storage/tables/matieres/RuzTableMrv_RelationNiveauMetaMatiere.h"
#include "storage/tables/matieres/RuzTableMrv_RelationProfMetaMatiere.h"
#include "storage/tables/matieres/RuzTableMrv_SousMatiere.h"
#include "storage/tables/matieres/TablesStockeesMatieres.h"
#include "storage/tables/modalites/RuzTableMrv_Modalite.h"
#include "storage/tables/modalites/RuzTableMrv_ModaliteAffectation.h"
#include "storage/tables/modalites/RuzTableMrv_ModaliteService.h"
#include "storage/tables/modalites/RuzTableMrv_NatureSupport.h"
#include "storage/tables/modalites/TablesStockeesModalites.h"
#include "storage/tables/niveaux/TablesStockeesNiveaux.h"
#include "storage/tables/notation/RuzTableMrv_Appreciation.h"
#include "storage/tables/notation/RuzTableMrv_AppreciationAnnuelle.h"
#include "storage/tables/notation/RuzTableMrv_AppreciationGenerique.h"
#include "storage/tables/notation/RuzTableMrv_AvisChefDEtablissement.h"
#include "storage/tables/notation/RuzTableMrv_CoefficientGeneral.h"
#include "storage/tables/notation/RuzTableMrv_CorrespondanceLivretScolaire.h"
#include "storage/tables/notation/RuzTableMrv_Devoir.h"
#include "storage/tables/notation/RuzTableMrv_ExecutionQCM.h"
#include "storage/tables/notation/RuzTableMrv_InfosLivretScolaireEleve.h"
#include "storage/tables/notation/RuzTableMrv_ItemLivretScolaire.h"
#include "storage/tables/notation/RuzTableMrv_JeuCoefficient.h"
#include "storage/tables/notation/RuzTableMrv_LivretScolaire.h"
#include "storage/tables/notation/RuzTableMrv_Mention.h"
#include "storage/tables/notation/RuzTableMrv_NoteDEleve.h"
#include "storage/tables/notation/RuzTableMrv_PeriodeNotation.h"
#include "storage/tables/notation/RuzTableMrv_QCM.h"
#include "storage/tables/notation/RuzTableMrv_RelationDevoirService.h"
#include "storage/tables/notation/RuzTableMrv_RelationEleveJeuCoefficient.h"
#include "storage/tables/notation/RuzTableMrv_RelationEleveService.h"
#include "storage/tables/notation/RuzTableMrv_RelationExecutionQCMRepondant.h"
#include "storage/tables/notation/RuzTableMrv_RelationNiveauPeriodeNotation.h"
#include "storage/tables/notation/RuzTableMrv_RelationPeriodeNotationClasse.h"
#include "storage/tables/notation/RuzTableMrv_RelationPeriodeNotationEleve.h"
#include "storage/tables/notation/RuzTableMrv_RelationPeriodeNotationService.h"
#include "storage/tables/notation/RuzTableMrv_Service.h"
#include "storage/tables/notation/RuzTableMrv_Simulation.h"
#include "storage/tables/notation/TablesStockeesNotation.h"
#include "storage/tables/orientation/RuzTableMrv_AvisOrientation.h"
#include "storage/tables/orientation/RuzTableMrv_LiensOffreEtablissement.h"
#include "storage/tables/orientation/RuzTableMrv_Metier.h"
#include "storage/tables/orientation/RuzTableMrv_ModeleOrientation.h"
#include "storage/tables/orientation/RuzTableMrv_Nature.h"
#include "storage/tables/orientation/RuzTableMrv_Option.h"
#include "storage/tables/orientation/RuzTableMrv_Orientation.h"
#include "storage/tables/orientation/RuzTableMrv_SecteurDActivite.h"
#include "storage/tables/orientation/TablesStockeesOrientation.h"
#include "storage/tables/personnels/RuzTableMrv_FonctionPersonnel.h"
#include "storage/tables/personnels/RuzTableMrv_Personnel.h"
#include "storage/tables/personnels/RuzTableMrv_PersonnelHistorique.h"
#include "storage/tables/personnels/RuzTableMrv_RelationPersonnelRessource.h"
#include "storage/tables/previsionnel/RuzTableMrv_AlignementMatierePrevisionnel.h"
#include "storage/tables/previsionnel/RuzTableMrv_AlignementPrevisionnel.h"
#include "storage/tables/previsionnel/RuzTableMrv_ClassePrev.h"
#include "storage/tables/previsionnel/RuzTableMrv_CoursPrevisionnel.h"
#include "storage/tables/previsionnel/RuzTableMrv_LiensPrevisionnels.h"
#include "storage/tables/previsionnel/RuzTableMrv_ProfesseurPrevisionnel.h"
#include "storage/tables/previsionnel/RuzTableMrv_RelationClassePrevMef.h"
#include "storage/tables/previsionnel/RuzTableMrv_RelationDisciplineStructurePRV.h"
#include "storage/tables/previsionnel/RuzTableMrv_RelationServicesPrevisionnels.h"
#include "storage/tables/previsionnel/RuzTableMrv_ServicePrevisionnel.h"
#include "storage/tables/previsionnel/RuzTableMrv_StructureClassePrev.h"
#include "storage/tables/previsionnel/RuzTableMrv_StructurePRV.h"
#include "storage/tables/previsionnel/TablesStockeesPrevisionnel.h"
#include "storage/tables/professeurs/RuzTableMrv_BasesProfesseurs.h"
#include "storage/tables/professeurs/RuzTableMrv_ContraintesProfesseur.h"
#include "storage/tables/professeurs/RuzTableMrv_IManuel.h"
#include "storage/tables/professeurs/RuzTableMrv_InspecteurPedagogique.h"
#include "storage/tables/professeurs/RuzTableMrv_LiensEnseignants.h"
#include "storage/tables/professeurs/RuzTableMrv_Professeur.h"
#include "storage/tables/professeurs/RuzTableMrv_ProfesseurHistorique.h"
#include "storage/tables/professeurs/RuzTableMrv_RelationProgressionProfesseur.h"
#include "storage/tables/professeurs/RuzTableMrv_RelationsIManuel.h"
#include "storage/tables/professeurs/RuzTableMrv_RelationsSimplesProfesseur.h"
#include "storage/tables/professeurs/RuzTableMrv_Statut.h"
#include "storage/tables/professeurs/TablesStockeesProfesseurs.h"
#include "storage/tables/profils/RuzTableMrv_AutorisationPersonnel.h"
#include "storage/tables/profils/RuzTableMrv_AutorisationProfesseur.h"
#include "storage/tables/publication/RuzTableMrv_PublicationSurInternet.h"
#include "storage/tables/releves/RuzTableMrv_Bulletin.h"
#include "storage/tables/releves/RuzTableMrv_MaquetteReleve.h"
#include "storage/tables/rencontres/RuzTableMrv_DisponibiliteRencontre.h"
#include "storage/tables/rencontres/RuzTableMrv_RelationClasseSessionRencontre.h"
#include "storage/tables/rencontres/RuzTableMrv_RelationRencontreMatiere.h"
#include "storage/tables/rencontres/RuzTableMrv_RelationRencontreResponsable.h"
#include "storage/tables/rencontres/RuzTableMrv_RelationSessionRencontreProfSalle.h"
#include "storage/tables/rencontres/RuzTableMrv_Rencontre.h"
#include "storage/tables/rencontres/RuzTableMrv_SessionRencontre.h"
#include "storage/tables/rencontres/TablesStockeesRencontres.h"
#include "storage/tables/responsables/TablesStockeesResponsables.h"
#include "storage/tables/ressources/TablesStockeesRessources.h"
#include "storage/tables/salles/TablesStockeesSalles.h"
#include "storage/tables/stages/RuzTableMrv_DatesStages.h"
#include "storage/tables/stages/RuzTableMrv_LiensStages.h"
#include "storage/tables/stages/RuzTableMrv_OffreDeStage.h"
#include "storage/tables/stages/RuzTableMrv_SessionsDeStage.h"
#include "storage/tables/stages/RuzTableMrv_Stage.h"
#include "storage/tables/stages/RuzTableMrv_SuiviStage.h"
#include "storage/tables/stages/RuzTableMrv_TypeDeStage.h"
#include "storage/tables/stages/TablesStockeesStages.h"
#include "storage/tables/statistiques/RuzTableMrv_StatsPageInternet.h"
#include "storage/tables/statistiques/RuzTableMrv_StatsUtilisateurInternet.h"
#include "storage/tables/statistiques/TablesStockeesStatistiques.h"
#include "storage/tables/utilisateurs/RuzTableMrv_CopieUtilisateur.h"
#include "storage/tables/utilisateurs/TablesStockeesUtilisateurs.h"
#include "storage/tables/viescolaire/TablesStockeesVieScolaire.h"

namespace calvane {

const std::vector<TInstanciateurTable>& InstanciateursTablesMrv() {
  static const std::vector<TInstanciateurTable> instanciateurs = [] {
    std::vector<TInstanciateurTable> liste = {
        {TInstanciateurRelationAlternancePeriodeCalendrierCalendrier::kNomTable,
         &TInstanciateurRelationAlternancePeriodeCalendrierCalendrier::Instancier},
        {TInstanciateurRelationCours::kNomTable, &TInstanciateurRelationCours::Instancier},
        {TInstanciateurAbsenceFormatGEP::kNomTable, &TInstanciateurAbsenceFormatGEP::Instancier},
        {TInstanciateurSequenceAbsence::kNomTable, &TInstanciateurSequenceAbsence::Instancier},
        {TInstanciateurSequenceGrille::kNomTable, &TInstanciateurSequenceGrille::Instancier},
        {TInstanciateurAutorisationPersonnel::kNomTable,
         &TInstanciateurAutorisationPersonnel::Instancier},
        {TInstanciateurAutorisationProfesseur::kNomTable,
         &TInstanciateurAutorisationProfesseur::Instancier},
        {TInstanciateurPeriodeCalendrier::kNomTable, &TInstanciateurPeriodeCalendrier::Instancier},
        {TInstanciateurPonderation::kNomTable, &TInstanciateurPonderation::Instancier},
        {TInstanciateurPeriodeNotation::kNomTable, &TInstanciateurPeriodeNotation::Instancier},
        {TInstanciateurDetachementCDT::kNomTable, &TInstanciateurDetachementCDT::Instancier},
        {TInstanciateurLibelleHoraire::kNomTable, &TInstanciateurLibelleHoraire::Instancier},
        {TInstanciateurLibelleCours::kNomTable, &TInstanciateurLibelleCours::Instancier},
        {TInstanciateurEtiquetteCours::kNomTable, &TInstanciateurEtiquetteCours::Instancier},
        {TInstanciateurPartition::kNomTable, &TInstanciateurPartition::Instancier},
        {TInstanciateurPartieDeClasse::kNomTable, &TInstanciateurPartieDeClasse::Instancier},
        {TInstanciateurIManuel::kNomTable, &TInstanciateurIManuel::Instancier},
        {TInstanciateurModaliteAffectation::kNomTable,
         &TInstanciateurModaliteAffectation::Instancier},
        {TInstanciateurModalite::kNomTable, &TInstanciateurModalite::Instancier},
        {TInstanciateurModaliteService::kNomTable, &TInstanciateurModaliteService::Instancier},
        {TInstanciateurCours::kNomTable, &TInstanciateurCours::Instancier},
        {TInstanciateurViolation::kNomTable, &TInstanciateurViolation::Instancier},
        {TInstanciateurRelationPartiesDeClasse::kNomTable,
         &TInstanciateurRelationPartiesDeClasse::Instancier},
        {TInstanciateurRelationPersonnelRessource::kNomTable,
         &TInstanciateurRelationPersonnelRessource::Instancier},
        {TInstanciateurRelationViolationCours::kNomTable,
         &TInstanciateurRelationViolationCours::Instancier},
        {TInstanciateurRelationProfsIncompatibles::kNomTable,
         &TInstanciateurRelationProfsIncompatibles::Instancier},
        {TInstanciateurRelationProfAHE::kNomTable, &TInstanciateurRelationProfAHE::Instancier},
        {TInstanciateurRelationRemplacantMatiere::kNomTable,
         &TInstanciateurRelationRemplacantMatiere::Instancier},
        {TInstanciateurAlternance::kNomTable, &TInstanciateurAlternance::Instancier},
        {TInstanciateurAnnulationCours::kNomTable, &TInstanciateurAnnulationCours::Instancier},
        {TInstanciateurModeleOrientation::kNomTable, &TInstanciateurModeleOrientation::Instancier},
        {TInstanciateurJeuCoefficient::kNomTable, &TInstanciateurJeuCoefficient::Instancier},
        {TInstanciateurItemLivretScolaire::kNomTable,
         &TInstanciateurItemLivretScolaire::Instancier},
        {TInstanciateurInfosDemandeRemplacement::kNomTable,
         &TInstanciateurInfosDemandeRemplacement::Instancier},
        {TInstanciateurInspecteurPedagogique::kNomTable,
         &TInstanciateurInspecteurPedagogique::Instancier},
        {TInstanciateurPublicationSurInternet::kNomTable,
         &TInstanciateurPublicationSurInternet::Instancier},
        {TInstanciateurOffreDeStage::kNomTable, &TInstanciateurOffreDeStage::Instancier},
        {TInstanciateurProfesseur::kNomTable, &TInstanciateurProfesseur::Instancier},
        {TInstanciateurProfesseurHistorique::kNomTable,
         &TInstanciateurProfesseurHistorique::Instancier},
        {TInstanciateurClassePrev::kNomTable, &TInstanciateurClassePrev::Instancier},
        {TInstanciateurCoursPrevisionnel::kNomTable, &TInstanciateurCoursPrevisionnel::Instancier},
        {TInstanciateurClasse::kNomTable, &TInstanciateurClasse::Instancier},
        {TInstanciateurGroupe::kNomTable, &TInstanciateurGroupe::Instancier},
        {TInstanciateurGroupeGEP::kNomTable, &TInstanciateurGroupeGEP::Instancier},
        {TInstanciateurClasseHistorique::kNomTable, &TInstanciateurClasseHistorique::Instancier},
        {TInstanciateurFonctionPersonnel::kNomTable, &TInstanciateurFonctionPersonnel::Instancier},
        {TInstanciateurPersonnel::kNomTable, &TInstanciateurPersonnel::Instancier},
        {TInstanciateurPersonnelHistorique::kNomTable,
         &TInstanciateurPersonnelHistorique::Instancier},
        {TInstanciateurMention::kNomTable, &TInstanciateurMention::Instancier},
        {TInstanciateurDevoir::kNomTable, &TInstanciateurDevoir::Instancier},
        {TInstanciateurCoefficientGeneral::kNomTable,
         &TInstanciateurCoefficientGeneral::Instancier},
        {TInstanciateurRelationPeriodeNotationService::kNomTable,
         &TInstanciateurRelationPeriodeNotationService::Instancier},
        {TInstanciateurEvaluationLivretScolaire::kNomTable,
         &TInstanciateurEvaluationLivretScolaire::Instancier},
        {TInstanciateurEnseignementLivretScolaire::kNomTable,
         &TInstanciateurEnseignementLivretScolaire::Instancier},
        {TInstanciateurExecutionQCM::kNomTable, &TInstanciateurExecutionQCM::Instancier},
        {TInstanciateurOrientation::kNomTable, &TInstanciateurOrientation::Instancier},
        {TInstanciateurOrientationEleve::kNomTable, &TInstanciateurOrientationEleve::Instancier},
        {TInstanciateurAvisChefDEtablissement::kNomTable,
         &TInstanciateurAvisChefDEtablissement::Instancier},
        {TInstanciateurAvisOrientation::kNomTable, &TInstanciateurAvisOrientation::Instancier},
        {TInstanciateurService::kNomTable, &TInstanciateurService::Instancier},
        {TInstanciateurBulletin::kNomTable, &TInstanciateurBulletin::Instancier},
        {TInstanciateurMaquetteReleve::kNomTable, &TInstanciateurMaquetteReleve::Instancier},
        {TInstanciateurPoleDisciplinaire::kNomTable, &TInstanciateurPoleDisciplinaire::Instancier},
        {TInstanciateurNature::kNomTable, &TInstanciateurNature::Instancier},
        {TInstanciateurNatureSupport::kNomTable, &TInstanciateurNatureSupport::Instancier},
        {TInstanciateurFichierExterne::kNomTable, &TInstanciateurFichierExterne::Instancier},
        {TInstanciateurInternetCategorie::kNomTable, &TInstanciateurInternetCategorie::Instancier},
        {TInstanciateurInternetInfosDiverses::kNomTable,
         &TInstanciateurInternetInfosDiverses::Instancier},
        {TInstanciateurInternetEnumere::kNomTable, &TInstanciateurInternetEnumere::Instancier},
        {TInstanciateurInternetListeReponse::kNomTable,
         &TInstanciateurInternetListeReponse::Instancier},
        {TInstanciateurInternetReponseQuest::kNomTable,
         &TInstanciateurInternetReponseQuest::Instancier},
        {TInstanciateurInternetRelationActualitePublic::kNomTable,
         &TInstanciateurInternetRelationActualitePublic::Instancier},
        {TInstanciateurInternetRelationActualiteDocJointEtablissement::kNomTable,
         &TInstanciateurInternetRelationActualiteDocJointEtablissement::Instancier},
        {TInstanciateurInternetEvenement::kNomTable, &TInstanciateurInternetEvenement::Instancier},
        {TInstanciateurInternetRelationEvenementPublic::kNomTable,
         &TInstanciateurInternetRelationEvenementPublic::Instancier},
        {TInstanciateurInternetRelationEvenementDocJointEtablissement::kNomTable,
         &TInstanciateurInternetRelationEvenementDocJointEtablissement::Instancier},
        {TInstanciateurInternetAliment::kNomTable, &TInstanciateurInternetAliment::Instancier},
        {TInstanciateurInternetRepas::kNomTable, &TInstanciateurInternetRepas::Instancier},
        {TInstanciateurInternetRelationRepasAliment::kNomTable,
         &TInstanciateurInternetRelationRepasAliment::Instancier},
        {TInstanciateurRelationServicePrevisionnelMatiereMEF::kNomTable,
         &TInstanciateurRelationServicePrevisionnelMatiereMEF::Instancier},
        {TInstanciateurRelationStructureServiceClassePrev::kNomTable,
         &TInstanciateurRelationStructureServiceClassePrev::Instancier},
        {TInstanciateurRelationProfesseurPrevisionnel::kNomTable,
         &TInstanciateurRelationProfesseurPrevisionnel::Instancier},
        {TInstanciateurRelationOrientationEtablissement::kNomTable,
         &TInstanciateurRelationOrientationEtablissement::Instancier},
        {TInstanciateurRelationSpecialiteEtablissement::kNomTable,
         &TInstanciateurRelationSpecialiteEtablissement::Instancier},
        {TInstanciateurRelationProfesseurEtablissementVS::kNomTable,
         &TInstanciateurRelationProfesseurEtablissementVS::Instancier},
        {TInstanciateurRelationProfesseurProfesseurGEP::kNomTable,
         &TInstanciateurRelationProfesseurProfesseurGEP::Instancier},
        {TInstanciateurRelationStageMaitreDeStage::kNomTable,
         &TInstanciateurRelationStageMaitreDeStage::Instancier},
        {TInstanciateurRelationStageProfesseur::kNomTable,
         &TInstanciateurRelationStageProfesseur::Instancier},
        {TInstanciateurRelationSessionDeStageRessource::kNomTable,
         &TInstanciateurRelationSessionDeStageRessource::Instancier},
        {TInstanciateurRelationStagePeriodeNotation::kNomTable,
         &TInstanciateurRelationStagePeriodeNotation::Instancier},
        {TInstanciateurRelationProgressionProfesseur::kNomTable,
         &TInstanciateurRelationProgressionProfesseur::Instancier},
        {TInstanciateurStage::kNomTable, &TInstanciateurStage::Instancier},
        {TInstanciateurSuiviStage::kNomTable, &TInstanciateurSuiviStage::Instancier},
        {TInstanciateurTypeDeStage::kNomTable, &TInstanciateurTypeDeStage::Instancier},
        {TInstanciateurSecteurDActivite::kNomTable, &TInstanciateurSecteurDActivite::Instancier},
        {TInstanciateurStatsPageInternet::kNomTable, &TInstanciateurStatsPageInternet::Instancier},
        {TInstanciateurSequenceHoraire::kNomTable, &TInstanciateurSequenceHoraire::Instancier},
        {TInstanciateurSessionRencontre::kNomTable, &TInstanciateurSessionRencontre::Instancier},
        {TInstanciateurStatut::kNomTable, &TInstanciateurStatut::Instancier},
        {TInstanciateurRelationClasseSessionRencontre::kNomTable,
         &TInstanciateurRelationClasseSessionRencontre::Instancier},
        {TInstanciateurRelationAssouplissementMatiereRessource::kNomTable,
         &TInstanciateurRelationAssouplissementMatiereRessource::Instancier},
        {TInstanciateurMatiere::kNomTable, &TInstanciateurMatiere::Instancier},
        {TInstanciateurMetaMatiere::kNomTable, &TInstanciateurMetaMatiere::Instancier},
        {TInstanciateurCopieUtilisateur::kNomTable, &TInstanciateurCopieUtilisateur::Instancier},
        {TInstanciateurDisciplineGEP::kNomTable, &TInstanciateurDisciplineGEP::Instancier},
        {TInstanciateurDiscipline::kNomTable, &TInstanciateurDiscipline::Instancier},
        {TInstanciateurDatesStage::kNomTable, &TInstanciateurDatesStage::Instancier},
        {TInstanciateurSousMatiere::kNomTable, &TInstanciateurSousMatiere::Instancier},
        {TInstanciateurQCM::kNomTable, &TInstanciateurQCM::Instancier},
        {TInstanciateurRelationDetachementCDTRessource::kNomTable,
         &TInstanciateurRelationDetachementCDTRessource::Instancier},
        {TInstanciateurRencontre::kNomTable, &TInstanciateurRencontre::Instancier},
        {TInstanciateurRelationSessionRencontreProfSalle::kNomTable,
         &TInstanciateurRelationSessionRencontreProfSalle::Instancier},
        {TInstanciateurRelationMetaMatiereEleve::kNomTable,
         &TInstanciateurRelationMetaMatiereEleve::Instancier},
        {TInstanciateurRelationPeriodeNotationClasse::kNomTable,
         &TInstanciateurRelationPeriodeNotationClasse::Instancier},
        {TInstanciateurRelationNiveauPeriodeNotation::kNomTable,
         &TInstanciateurRelationNiveauPeriodeNotation::Instancier},
        {TInstanciateurRecreation::kNomTable, &TInstanciateurRecreation::Instancier},
        {TInstanciateurSaisiePrecision::kNomTable, &TInstanciateurSaisiePrecision::Instancier},
        {TInstanciateurSimulation::kNomTable, &TInstanciateurSimulation::Instancier},
        {TInstanciateurRelationClasseSimulation::kNomTable,
         &TInstanciateurRelationClasseSimulation::Instancier},
        {TInstanciateurRelationDisciplineStructurePRV::kNomTable,
         &TInstanciateurRelationDisciplineStructurePRV::Instancier},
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
    AjouterInstanciateursSalles(liste);
    AjouterInstanciateursEquipes(liste);
    AjouterInstanciateursHistoriques(liste);
    AjouterInstanciateursJournal(liste);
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

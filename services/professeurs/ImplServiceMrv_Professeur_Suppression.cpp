// The deletions of teachers: the blocking data refuse before anything changes, and so does a
// row whose service is not in the tree yet; then, in one transaction, the teacher's councils and
// courses, his teaching services, and every row that exists for him or names him go through
// their own services, before his row, his constraints, his contact row and his accounts.

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_RelationAbsenceRessourceProf.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/ServiceMrv_ModeleTravailAFaire.h"
#include "schooldata/cahierdetexte/ServiceMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_ModeleTravailAFaire.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/classes/ServiceRelationClassePP.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/competences/TableMrv_RelationItemNiveauProfesseur.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveauProfesseur.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/equipes/TableMrv_HorsEquipePedagogiqueRestreinte.h"
#include "schooldata/familles/TableMrv_FamilleGenerique.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/internet/GenreInternetPublic.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/matieres/TableMrv_PoleDisciplinaire.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/notation/TableMrv_AppreciationGenerique.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/professeurs/ServiceRelationProfesseurEtablissementVS.h"
#include "schooldata/professeurs/TableMrv_BasesProfesseurs.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_IManuel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfAHE.h"
#include "schooldata/professeurs/TableMrv_RelationProfMatiere.h"
#include "schooldata/professeurs/TableMrv_RelationProfNiveau.h"
#include "schooldata/professeurs/TableMrv_RelationProfPoleDisciplinaire.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurEtablissementVS.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurProfesseurGEP.h"
#include "schooldata/professeurs/TableMrv_RelationProfsIncompatibles.h"
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "schooldata/professeurs/TableMrv_RelationRemplacantMatiere.h"
#include "schooldata/qcm/I_ServiceQCM.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationSessionRencontreProfSalle.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/ressources/TableMrv_PrefsOptim.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "schooldata/salles/TableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_RelationObservationIndividu.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/competences/ServiceMrv_RelationEleveCompetence.h"
#include "services/competences/ServiceMrv_RelationSousItemNiveauProfesseur.h"
#include "services/conseils/ServiceMrv_ConseilDeClasse.h"
#include "services/cours/AuxServiceMrv_RessourceCours.h"
#include "services/cours/LeveeVerrouSemaines.h"
#include "services/cours/ServiceMrv_Violation.h"
#include "services/familles/ServiceMrv_FamilleGenerique.h"
#include "services/fichiers/PhotosIndividus.h"
#include "services/interfaces/absences/ServiceRelationAbsenceRessourceProf.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/competences/ServiceRelationEleveSousItem.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "services/interfaces/courriers/ServiceSMSEnvoye.h"
#include "services/interfaces/cours/ServiceInfosDemandeRemplacement.h"
#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"
#include "services/interfaces/droits/ServicePrecisionDroit.h"
#include "services/interfaces/familles/ServiceRelationFamille.h"
#include "services/interfaces/historiques/ServiceHistorique.h"
#include "services/interfaces/internet/ServiceInternetInfosDiverses.h"
#include "services/interfaces/notation/ServiceAppreciation.h"
#include "services/interfaces/previsionnel/ServiceProfesseurPrevisionnel.h"
#include "services/interfaces/professeurs/ServiceBasesProfesseurs.h"
#include "services/interfaces/professeurs/ServiceHorsEquipePedagogiqueRestreinte.h"
#include "services/interfaces/professeurs/ServiceIManuel.h"
#include "services/interfaces/professeurs/ServiceProfesseurHistorique.h"
#include "services/interfaces/professeurs/ServiceRelationItemNiveauProfesseur.h"
#include "services/interfaces/professeurs/ServiceRelationProfNiveau.h"
#include "services/interfaces/professeurs/ServiceRelationRemplacantMatiere.h"
#include "services/interfaces/rencontres/ServiceDisponibiliteRencontre.h"
#include "services/interfaces/rencontres/ServiceRencontreDirect.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"
#include "services/interfaces/ressources/ServicePublication.h"
#include "services/interfaces/stages/ServiceRelationStageProfesseur.h"
#include "services/interfaces/stages/ServiceStage.h"
#include "services/interfaces/viescolaire/ServiceCorrespondance.h"
#include "services/interfaces/viescolaire/ServiceDossier.h"
#include "services/interfaces/viescolaire/ServiceObservationIndividuEleve.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/interfaces/viescolaire/ServiceRelationObservationIndividu.h"
#include "services/interfaces/viescolaire/ServiceReportPunition.h"
#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "services/notation/ServiceMrv_RelationProfMetaMatiere.h"
#include "services/professeurs/ImplServiceMrv_Professeur.h"
#include "services/referentiels/ServiceMrv_Simulation.h"
#include "services/relations/ServiceMrv_RelationProfAHE.h"
#include "services/relations/ServiceMrv_RelationProfsIncompatibles.h"
#include "services/responsables/SuppressionsPersonnes.h"
#include "services/salles/ServiceMrv_RelationSessionRencontreProfSalle.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/ServiceMrv_IndisponibiliteParticipantConseil.h"
#include "services/structure/ServiceMrv_PrefsOptim.h"
#include "services/structure/ServiceMrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/structure/ServiceMrv_RelationProfMatiere.h"
#include "services/structure/UtilitaireMrv_SuppressionRessourceClassique.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/substituts/VerrouFairePlace.h"
#include "services/viescolaire/ServiceMrv_PoleDisciplinaire.h"
#include "services/viescolaire/ServiceMrv_RelationProfPoleDisciplinaire.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceAbsenceRessource.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/cahierdetexte/ServiceDocumentJoint.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"
#include "storage/tables/internet/ServiceInternetEvenement.h"
#include "storage/tables/notation/ServiceDevoir.h"
#include "storage/tables/notation/ServiceService.h"
#include "storage/tables/personnels/ServiceRelationPersonnelRessource.h"
#include "storage/tables/professeurs/ServiceRelationProfesseurProfesseurGEP.h"
#include "storage/tables/viescolaire/ServiceProgrammationPunition.h"
#include "storage/verificateurs/UtilitaireMrv_SuppressionRessource.h"

namespace calvane {

namespace {

// The rows of table T whose row ALigne names the teacher AProfesseur as ACondition says.
#define CALVANE_LIGNES_PROFESSEUR(T, ACondition)                                                \
  [](TBaseXi& ABase, uint32_t AProfesseur) {                                                    \
    return LignesTellesQue<T>(ABase, [AProfesseur](const auto& ALigne) { return ACondition; }); \
  }

// One step of the cascade: the rows, taken whole before the first call, and what detaches or
// deletes them. A step whose service is not in the tree has no treatment and names the
// operation it needs: while it has rows, the deletion is refused before anything changes.
struct TEtapeProfesseur {
  // Finds the rows from the teacher's number alone. It is a plain function pointer, so the lambdas
  // in the tables must capture nothing; the number reaches them as an argument. An empty result
  // means the step has nothing to do.
  std::vector<uint32_t> (*Lignes)(TBaseXi& ABase, uint32_t AProfesseur);
  // The usual treatment. It receives the complete list that Lignes returned and is not called when
  // that list is empty, so a treatment never has to handle zero rows.
  void (*Traiter)(const TServiceBase& AService, const std::vector<uint32_t>& ALignes);
  // Read in one place, VerifierEtapesAtteignables, and there appended to a std::string. A step
  // that leaves both treatments null must therefore set it; a step with a treatment can leave it
  // null.
  const char* Manquant = nullptr;
  // For a service that must also be told whose rows they are.
  void (*TraiterPourProfesseur)(const TServiceBase& AService, const std::vector<uint32_t>& ALignes,
                                uint32_t AProfesseur) = nullptr;
};

template <class I>
void SupprimerEnContinuant(const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
  ServiceDe<I>(AService)->SupprimerTableau(ALignes, OOT_ContinuerSiErreur);
}

// The courses' facade for one change of co-teaching; a refusal undoes the deletion.
void RetirerCoEnseignement(TBaseXi& ABase, const std::vector<uint32_t>& ACours) {
  // The service is resolved from the base here, not through ServiceDe as in the steps, because
  // this function is handed no calling service. A null reference becomes an exception that carries
  // the interface identifier, before any course is touched.
  const TRef<IServiceCours> cours = ServiceDeBase<IServiceCours>(&ABase);
  if (!cours) throw Exception("Service non recensé " + IServiceCours::IID.Texte());
  // The change is asked for weeks 1 to 52, both bounds given explicitly, so it is not limited to
  // the weeks that happen to be current.
  TypeDomaine annee;
  annee.AjouterIntervalle(1, 52);
  // The method reports by its return value and not by throwing. An empty return means the change
  // went through; any content is turned into an exception here, because a plain return would let
  // the caller's transaction go on and commit a half-detached teacher.
  if (!cours->ModifierCoEnseignementAvecHistorisation(TypeDateEffet{}, ACours, annee, false)
           .empty())
    throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseModificationElementImpossible>()));
}

// Most filters compare a kind as well as a number, because the same column holds the numbers of
// several kinds of people. A row with number 12 belongs to teacher 12 if its kind is
// GIA_Professeur; with another kind it names someone else and must not be taken. Each table has
// its own constant for the kind (GIA_, PC_, FAM_, GA_), and they are not interchangeable.
const TEtapeProfesseur kEtapesAvantCahier[] = {
    {CALVANE_LIGNES_PROFESSEUR(
         TXiRelationObservationIndividu,
         ALigne.GenreIndividu == GIA_Professeur && ALigne.NumeroIndividu == AProfesseur),
     SupprimerEnTableau<IServiceRelationObservationIndividu>},
    {CALVANE_LIGNES_PROFESSEUR(
         TXiObservationIndividuEleve,
         ALigne.GenreIndividu == GIA_Professeur && ALigne.NumeroIndividu == AProfesseur),
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       // Observations made by a teacher have their own deletion verb in this service, so the
       // generic SupprimerEnTableau helper does not serve here. One failure gives up the call.
       ServiceDe<IServiceObservationIndividuEleve>(AService)->SupprimerTableauObsProfEleve(
           ALignes, OOT_AnnulerSiErreur);
     }},
    {CALVANE_LIGNES_PROFESSEUR(TXiAbsenceRessource,
                               ALigne.GenreRessource == TypeGenreRessource::Professeur &&
                                   ALigne.NumeroRessource == AProfesseur),
     SupprimerEnTableau<IServiceAbsenceRessource>},
    {CALVANE_LIGNES_PROFESSEUR(TXiDisponibilite, ALigne.GenreArticle == GA_Professeur &&
                                                     ALigne.NumeroArticle == AProfesseur),
     SupprimerEnTableau<IServiceDisponibilite>},
    {CALVANE_LIGNES_PROFESSEUR(
         TXiIndisponibiliteParticipantConseil,
         ALigne.GenreParticipant == PC_Professeur && ALigne.NumeroParticipant == AProfesseur),
     SupprimerEnTableau<IServiceIndisponibiliteParticipantConseil>},
    {CALVANE_LIGNES_PROFESSEUR(TXiRelationFamille, ALigne.GenreFamilleElement == FAM_Professeur &&
                                                       ALigne.NumeroElement == AProfesseur),
     SupprimerEnTableau<IServiceRelationFamille>},
    {CALVANE_LIGNES_PROFESSEUR(TXiProfesseurPrevisionnel, ALigne.NumeroProfSouhaite == AProfesseur),
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       // The forecast row outlives the teacher: only the wished teacher is set to 0, which stands
       // for no teacher.
       ServiceDe<IServiceProfesseurPrevisionnel>(AService)->ModifierProfSouhaiteTableau(
           ALignes, 0, OOT_AnnulerSiErreur);
     }},
    {CALVANE_LIGNES_PROFESSEUR(TXiProfesseurPrevisionnel, ALigne.NumeroProfPropose == AProfesseur),
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       // The proposed teacher is a separate column with its own verb. A row that both wishes for
       // and proposes teacher 12 is found by this step and by the one before it, and each clears
       // its own column, so neither step can replace the other.
       ServiceDe<IServiceProfesseurPrevisionnel>(AService)->ModifierProfProposeTableau(
           ALignes, 0, OOT_AnnulerSiErreur);
     }},
};

// After the homework book has let the teacher go.
const TEtapeProfesseur kEtapesApresCahier[] = {
    {CALVANE_LIGNES_PROFESSEUR(TXiRelationProfAHE, ALigne.NumeroProfesseur == AProfesseur),
     SupprimerEnTableau<IServiceRelationProfAHE>},
    {CALVANE_LIGNES_PROFESSEUR(TXiRelationProfNiveau, ALigne.NumeroProf == AProfesseur),
     SupprimerEnTableau<IServiceRelationProfNiveau>},
    {CALVANE_LIGNES_PROFESSEUR(TXiRelationProfMatiere, ALigne.NumeroProf == AProfesseur),
     SupprimerEnTableau<IServiceRelationProfMatiere>},
    {[](TBaseXi& ABase, uint32_t AProfesseur) {
       // The pointer is null when the base does not hold this table. The empty list then makes
       // TraiterEtapes skip the step, so the service is not even looked up. The other steps that
       // start from TableDeBaseSiPresente follow the same pattern.
       auto* incompatibles = TableDeBaseSiPresente<TXiRelationProfsIncompatibles>(ABase);
       return incompatibles ? incompatibles->RelationsDeProf(AProfesseur) : std::vector<uint32_t>{};
     },
     SupprimerEnTableau<IServiceRelationProfsIncompatibles>},
    {CALVANE_LIGNES_PROFESSEUR(TXiRelationRemplacantMatiere,
                               ALigne.NumeroRemplacant == AProfesseur),
     SupprimerEnTableau<IServiceRelationRemplacantMatiere>},
    {CALVANE_LIGNES_PROFESSEUR(TXiDisponibiliteRencontre, ALigne.GenreElement == GR_Professeur &&
                                                              ALigne.NumeroElement == AProfesseur),
     SupprimerEnTableau<IServiceDisponibiliteRencontre>},
    {CALVANE_LIGNES_PROFESSEUR(TXiRencontre, ALigne.NumeroProfesseur == AProfesseur),
     SupprimerEnTableau<IServiceRencontreDirect>},
    {CALVANE_LIGNES_PROFESSEUR(TXiRelationSessionRencontreProfSalle,
                               ALigne.NumeroProfesseur == AProfesseur),
     SupprimerEnTableau<IServiceRelationSessionRencontreProfSalle>},
    {[](TBaseXi& ABase, uint32_t AProfesseur) {
       // The table's own search by resource takes both the number and the kind of resource,
       // because a violation can concern something other than a teacher. The rows found are then
       // deleted one call at a time.
       auto* violations = TableDeBaseSiPresente<TXiViolation>(ABase);
       return violations
                  ? violations->ViolationsDeRessource(AProfesseur, TypeGenreRessource::Professeur)
                  : std::vector<uint32_t>{};
     },
     SupprimerUnParUn<IServiceViolation>},
    {CALVANE_LIGNES_PROFESSEUR(TXiRelationProfesseurProfesseurGEP,
                               ALigne.NumeroProfesseur == AProfesseur),
     SupprimerEnTableau<IServiceRelationProfesseurProfesseurGEP>},
    {CALVANE_LIGNES_PROFESSEUR(TXiRelationProfPoleDisciplinaire, ALigne.NumeroProf == AProfesseur),
     SupprimerEnTableau<IServiceRelationProfPoleDisciplinaire>},
    {CALVANE_LIGNES_PROFESSEUR(TXiPoleDisciplinaire, ALigne.NumeroCoordinateur == AProfesseur),
     // The empty teacher coordinates what the teacher coordinated.
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       ServiceDe<IServicePoleDisciplinaire>(AService)->ModifierCoordinateurTableau(
           ALignes, TableDeBase<TXiProfesseur>(AService.Base()).ProfesseurVide,
           OOT_AnnulerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t AProfesseur) {
       // This table and the publications identify the kind of resource with ProfesseurEx, where
       // the violations and the room priorities use TypeGenreRessource::Professeur. Keep the
       // constant that each lookup expects when copying a step.
       auto* marques = TableDeBaseSiPresente<TXiModificationRessource>(ABase);
       return marques ? marques->ModificationsDeRessource(AProfesseur, ProfesseurEx)
                      : std::vector<uint32_t>{};
     },
     SupprimerEnTableau<IServiceModificationRessource>},
    {[](TBaseXi& ABase, uint32_t AProfesseur) {
       auto* publications = TableDeBaseSiPresente<TXiPublication>(ABase);
       return publications ? publications->PublicationsDeRessource(AProfesseur, ProfesseurEx)
                           : std::vector<uint32_t>{};
     },
     SupprimerEnTableau<IServicePublication>},
    {CALVANE_LIGNES_PROFESSEUR(TXiDossier, ALigne.NumeroProfesseur == AProfesseur),
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       // The file survives and simply has no teacher any more. There is one call per file, and an
       // exception in one of them leaves the loop at once, with the remaining files untouched.
       const TRef<IServiceDossier> dossiers = ServiceDe<IServiceDossier>(AService);
       for (const uint32_t dossier : ALignes) dossiers->ModifierProfesseur(dossier, 0);
     }},
    {[](TBaseXi& ABase, uint32_t AProfesseur) {
       // Priorities are found by number and kind of resource together, so a priority held by
       // another kind of resource under the same number stays in place.
       auto* priorites = TableDeBaseSiPresente<TXiPrioriteRessourceGroupeDeSalles>(ABase);
       return priorites
                  ? priorites->PrioritesDeRessource(AProfesseur, TypeGenreRessource::Professeur)
                  : std::vector<uint32_t>{};
     },
     SupprimerEnTableau<IServicePrioriteRessourceGroupeDeSalles>},
    {CALVANE_LIGNES_PROFESSEUR(TXiPrefsOptim,
                               ALigne.GenreRessource == TypeGenreRessource::Professeur &&
                                   ALigne.NumeroRessource == AProfesseur),
     SupprimerEnTableau<IServicePrefsOptim>},
    {CALVANE_LIGNES_PROFESSEUR(TXiRelationAbsenceRessourceProf, ALigne.NumeroProf == AProfesseur),
     SupprimerEnTableau<IServiceRelationAbsenceRessourceProf>},
    {CALVANE_LIGNES_PROFESSEUR(TXiRelationPersonnelRessource,
                               ALigne.GenreRessource == TypeGenreRessource::Professeur &&
                                   ALigne.NumeroRessource == AProfesseur),
     SupprimerEnTableau<IServiceRelationPersonnelRessource>},
};

// After the web statistics.
const TEtapeProfesseur kEtapesApresStatistiques[] = {
    {CALVANE_LIGNES_PROFESSEUR(TXiBasesProfesseurs, ALigne.NumeroProfesseur == AProfesseur),
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       // The rows that link the teacher to other bases are removed with the verb this service
       // reserves for them, all or nothing.
       ServiceDe<IServiceBasesProfesseurs>(AService)->SupprimerTableauInfosBaseProf(
           ALignes, OOT_AnnulerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t AProfesseur) {
       auto* correspondances = TableDeBaseSiPresente<TXiCorrespondance>(ABase);
       // Leaves before the teacher's row is read, since without the table there is nothing to look
       // for.
       if (!correspondances) return std::vector<uint32_t>{};
       // These rows are keyed by the teacher's Ident and not by his number, so the number has to
       // be translated through his row. This is one reason why the steps must run while that row
       // still exists: once it is deleted, the key can no longer be found.
       return correspondances->CorrespondancesDeRessource(
           ProfZav, TableDeBase<TXiProfesseur>(ABase).Donnees(AProfesseur).Ident);
     },
     SupprimerEnTableau<IServiceCorrespondance>},
    {CALVANE_LIGNES_PROFESSEUR(TXiPunition, ALigne.NumeroProfesseurDemandeur == AProfesseur),
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       // The punishment is part of the pupil's record and stays; both requester numbers are set to
       // 0. The filter looks at the teacher column, so a punishment he did not request is not
       // touched.
       const TRef<IServicePunition> punitions = ServiceDe<IServicePunition>(AService);
       for (const uint32_t punition : ALignes) punitions->ModifierDemandeurs(punition, 0, 0);
     }},
    {CALVANE_LIGNES_PROFESSEUR(TXiProgrammationPunition,
                               ALigne.NumeroProfesseurSurveillant == AProfesseur),
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       // The scheduled punishment stays with both supervisor numbers at 0. The call goes on after
       // an error, so one row that cannot be changed does not keep the others tied to the teacher.
       ServiceDe<IServiceProgrammationPunition>(AService)->ModifierSurveillantsTableau(
           ALignes, 0, 0, OOT_ContinuerSiErreur);
     }},
    {CALVANE_LIGNES_PROFESSEUR(TXiReportPunition,
                               ALigne.NumeroProfesseurSurveillant == AProfesseur),
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       // Same treatment for postponed punishments, which hold their supervisor in a row of their
       // own: clearing the schedule above does not clear them.
       ServiceDe<IServiceReportPunition>(AService)->ModifierSurveillantsTableau(
           ALignes, 0, 0, OOT_ContinuerSiErreur);
     }},
    {CALVANE_LIGNES_PROFESSEUR(TXiQCM, ALigne.GenreProprietaire == GPQ_Professeur &&
                                           ALigne.NumeroProprietaire == AProfesseur),
     SupprimerEnTableau<IServiceQCM>},
    {CALVANE_LIGNES_PROFESSEUR(
         TXiQCM, ALigne.GenreAuteur == GPQ_Professeur && ALigne.NumeroAuteur == AProfesseur),
     SupprimerEnTableau<IServiceQCM>},
};

// After the web news and events of the teacher's public.
const TEtapeProfesseur kEtapesApresPublics[] = {
    {CALVANE_LIGNES_PROFESSEUR(TXiAbsenceEleve, ALigne.NumeroProfesseur == AProfesseur),
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       // The absence stays on the pupil's record; the callback changes the teacher number and
       // leaves the other fields as they were.
       ModifierParService<IServiceAbsenceEleve, TXiAbsenceEleve>(
           AService, ALignes, [](TypeAbsenceEleve& AAbsence) { AAbsence.NumeroProfesseur = 0; });
     }},
    {CALVANE_LIGNES_PROFESSEUR(TXiDocumentJoint, ALigne.NumeroProfesseur == AProfesseur),
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       // Attached documents are deleted, not detached, through a verb that takes two flags besides
       // the list, which is why the common helper is not used.
       ServiceDe<IServiceDocumentJoint>(AService)->SupprimerTableau(ALignes, true, true,
                                                                    OOT_AnnulerSiErreur);
     }},
    {CALVANE_LIGNES_PROFESSEUR(TXiModeleTravailAFaire, ALigne.NumeroProfesseur == AProfesseur),
     SupprimerEnTableau<IServiceModeleTravailAFaire>},
    // The progressions he is linked to: one he shares loses only his link, one he alone holds
    // goes with its files.
    {[](TBaseXi& ABase, uint32_t AProfesseur) {
       // The step returns progression numbers and not link numbers, because the service called
       // below works on progressions.
       std::vector<uint32_t> progressions;
       // Checked first because the loop dereferences this table to turn each link into its
       // progression. Without the table the still empty list is returned and the step is skipped.
       auto* liens = TableDeBaseSiPresente<TXiRelationProgressionProfesseur>(ABase);
       if (!liens) return progressions;
       for (const uint32_t lien : LignesTellesQue<TXiRelationProgressionProfesseur>(
                ABase, [AProfesseur](const TypeRelationProgressionProfesseur& ALigne) {
                  return ALigne.NumeroProfesseur == AProfesseur;
                }))
         progressions.push_back(liens->Donnees(lien).NumeroProgression);
       // Sorting brings equal numbers together so that unique can drop them. Links to progressions
       // 7, 3 and 7 give 3 and 7; without this, progression 7 would be passed twice and the second
       // pass would work on something the first had already handled.
       std::sort(progressions.begin(), progressions.end());
       progressions.erase(std::unique(progressions.begin(), progressions.end()),
                          progressions.end());
       return progressions;
     },
     nullptr, nullptr,
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes, uint32_t AProfesseur) {
       // The teacher's number has to go along with the list: from the progression numbers alone
       // the service could not tell whose link to remove from a shared progression. That is why
       // this step fills TraiterPourProfesseur and leaves Traiter null.
       ServiceDe<IServiceProgression>(AService)->SupprimerTableauPourLeProfesseur(
           ALignes, AProfesseur, true, OOT_AnnulerSiErreur);
     }},
    {CALVANE_LIGNES_PROFESSEUR(TXiRelationProfMetaMatiere, ALigne.NumeroProfesseur == AProfesseur),
     SupprimerEnContinuant<IServiceRelationProfMetaMatiere>},
    {CALVANE_LIGNES_PROFESSEUR(TXiRelationStageProfesseur, ALigne.NumeroProfesseur == AProfesseur),
     SupprimerEnTableau<IServiceRelationStageProfesseur>},
    {CALVANE_LIGNES_PROFESSEUR(TXiSuiviStage, ALigne.GenreIndividu == GIA_Professeur &&
                                                  ALigne.NumeroIndividu == AProfesseur),
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       // The follow-up keeps its kind and loses only its number: (GIA_Professeur, 12) becomes
       // (GIA_Professeur, 0). The events and sanctions further down change kind as well, so the
       // two treatments must not be merged.
       const TRef<IServiceSuiviStage> suivis = ServiceDe<IServiceSuiviStage>(AService);
       for (const uint32_t suivi : ALignes) suivis->ModifierIndividu(suivi, GIA_Professeur, 0);
     }},
    {CALVANE_LIGNES_PROFESSEUR(TXiRetard, ALigne.NumeroProfesseur == AProfesseur),
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       // The service is fetched once for the whole list, and the lateness rows themselves are
       // kept.
       const TRef<IServiceRetard> retards = ServiceDe<IServiceRetard>(AService);
       auto& table = TableDeBase<TXiRetard>(AService.Base());
       for (const uint32_t retard : ALignes) {
         // Modifier takes a complete row, so the current one is copied first and a single field is
         // changed in the copy. Building a new row with just the teacher set to 0 would wipe the
         // pupil, the date and the rest.
         TypeRetard ligne = table.Donnees(retard);
         ligne.NumeroProfesseur = 0;
         retards->Modifier(retard, ligne);
       }
     }},
    {CALVANE_LIGNES_PROFESSEUR(TXiAppreciationGenerique, ALigne.NumeroProfesseur == AProfesseur),
     SupprimerEnTableau<IServiceAppreciationGenerique>},
    {CALVANE_LIGNES_PROFESSEUR(TXiFamilleGenerique, ALigne.NumeroProfesseur == AProfesseur),
     SupprimerUnParUn<IServiceFamilleGenerique>},
    {CALVANE_LIGNES_PROFESSEUR(TXiSimulation, ALigne.NumeroProfesseur == AProfesseur),
     SupprimerEnTableau<IServiceSimulation>},
};

// After the authored results and the sent letters and SMS.
const TEtapeProfesseur kEtapesFinales[] = {
    {CALVANE_LIGNES_PROFESSEUR(TXiEvaluation, ALigne.GenreIndividu == GIA_Professeur &&
                                                  ALigne.NumeroIndividu == AProfesseur),
     SupprimerEnContinuant<IServiceEvaluation>},
    {CALVANE_LIGNES_PROFESSEUR(TXiInternetEvenement, ALigne.GenreIndividu == GIA_Professeur &&
                                                         ALigne.NumeroIndividu == AProfesseur),
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       // The event goes over to the administration: (GIA_Professeur, 12) becomes
       // (GIA_Administratif, 0). Kind and number change in the same call, so the row never names
       // an administrative person under the teacher's old number.
       const TRef<IServiceInternetEvenement> evenements =
           ServiceDe<IServiceInternetEvenement>(AService);
       for (const uint32_t evenement : ALignes)
         evenements->ModifierIndividu(evenement, GIA_Administratif, 0);
     }},
    {CALVANE_LIGNES_PROFESSEUR(TXiPrecisionDroit, ALigne.Pour.Genre == GPDP_Professeur &&
                                                      ALigne.Pour.NumeroPour == AProfesseur),
     SupprimerEnTableau<IServicePrecisionDroit>},
    {CALVANE_LIGNES_PROFESSEUR(TXiInfosDemandeRemplacement, ALigne.NumeroProfesseur == AProfesseur),
     SupprimerEnContinuant<IServiceInfosDemandeRemplacement>},
    {CALVANE_LIGNES_PROFESSEUR(TXiInternetInfosDiverses, ALigne.GenreIndividu == GIA_Professeur &&
                                                             ALigne.NumeroIndividu == AProfesseur),
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       // Same handover to (GIA_Administratif, 0) as for the events, under a verb with another
       // name. The information stays published under the administration instead of going with its
       // author.
       const TRef<IServiceInternetInfosDiverses> infos =
           ServiceDe<IServiceInternetInfosDiverses>(AService);
       for (const uint32_t info : ALignes)
         infos->ModifierNumeroIndividu(info, GIA_Administratif, 0);
     }},
    {CALVANE_LIGNES_PROFESSEUR(TXiRelationProfesseurEtablissementVS,
                               ALigne.NumeroProfesseur == AProfesseur),
     SupprimerEnTableau<IServiceRelationProfesseurEtablissementVS>},
    {CALVANE_LIGNES_PROFESSEUR(TXiHorsEquipePedagogiqueRestreinte,
                               ALigne.NumeroProfesseur == AProfesseur),
     SupprimerEnTableau<IServiceHorsEquipePedagogiqueRestreinte>},
    {CALVANE_LIGNES_PROFESSEUR(TXiIManuel, ALigne.NumeroProfesseur == AProfesseur),
     SupprimerUnParUn<IServiceIManuel>},
    {CALVANE_LIGNES_PROFESSEUR(TXiSanction, ALigne.GenreIndividu == GIA_Professeur &&
                                                ALigne.NumeroIndividu == AProfesseur),
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       // A sanction belongs to the pupil's record and must outlive the person who gave it, so it
       // changes author and is not deleted.
       const TRef<IServiceSanction> sanctions = ServiceDe<IServiceSanction>(AService);
       for (const uint32_t sanction : ALignes)
         sanctions->ModifierIndividu(sanction, GIA_Administratif, 0);
     }},
    {CALVANE_LIGNES_PROFESSEUR(TXiRelationClassePP, ALigne.NumeroProfesseur == AProfesseur),
     SupprimerEnTableau<IServiceRelationClassePP>},
    // The items and sub-items of levels he assesses in a class exist only for him.
    {CALVANE_LIGNES_PROFESSEUR(TXiRelationItemNiveauProfesseur,
                               ALigne.NumeroProfesseur == AProfesseur),
     SupprimerEnTableau<IServiceRelationItemNiveauProfesseur>},
    {CALVANE_LIGNES_PROFESSEUR(TXiRelationSousItemNiveauProfesseur,
                               ALigne.NumeroProfesseur == AProfesseur),
     SupprimerEnTableau<IServiceRelationSousItemNiveauProfesseur>},
};

#undef CALVANE_LIGNES_PROFESSEUR

// Runs one table of steps in the order it is written. Supprimer calls it five times inside its
// transaction, with other work between the calls, so moving a step to another table changes what
// has already happened when it runs.
void TraiterEtapes(const TServiceBase& AService, std::span<const TEtapeProfesseur> AEtapes,
                   uint32_t AProfesseur) {
  for (const TEtapeProfesseur& etape : AEtapes) {
    // The rows are searched when the step's turn comes, not once for the whole table, because
    // earlier steps may have removed some. A QCM that teacher 12 both owns and wrote is deleted by
    // the owner step, so the author step no longer finds it and does not ask for a second
    // deletion.
    const std::vector<uint32_t> lignes = etape.Lignes(AService.Base(), AProfesseur);
    if (lignes.empty()) continue;
    // The two treatments are tested separately. A step normally fills one of them; one that filled
    // both would have both run on the same list, the second on rows the first had already treated.
    if (etape.Traiter) etape.Traiter(AService, lignes);
    if (etape.TraiterPourProfesseur) etape.TraiterPourProfesseur(AService, lignes, AProfesseur);
  }
}

// Called before the transaction opens, so a refusal here leaves nothing to undo. It changes no
// data.
void VerifierEtapesAtteignables(TBaseXi& ABase, std::span<const TEtapeProfesseur> AEtapes,
                                uint32_t AProfesseur) {
  // The row search comes last in the condition, so it is run just for steps that have no
  // treatment; the others cost nothing here. A step without treatment and without rows is let
  // through, and the deletion can go ahead.
  for (const TEtapeProfesseur& etape : AEtapes)
    if (!etape.Traiter && !etape.TraiterPourProfesseur && !etape.Lignes(ABase, AProfesseur).empty())
      throw EOperationNonApplicable(std::string("Opération non applicable : ") + etape.Manquant);
}

}  // namespace

// Sorts what the teacher has authored into lists of row numbers and changes nothing.
// HistoriserDonneesProfesseur then decides from these lists who becomes the new author.
TServiceProfesseur::TTravauxAuteur TServiceProfesseur::TravauxDe(uint32_t ANumeroProfesseur) {
  TTravauxAuteur travaux;
  const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
  const TDateTime premiere = annee.GetPremiereDate(), derniere = annee.GetDerniereDate();
  // Both ends count as inside the year: a result dated on the first or the last date goes to the
  // year's list, and one dated before the first goes to the Anciennes list. This split decides
  // whether a history teacher or the administration takes the row over.
  const auto dansLAnnee = [&](TDateTime ADate) { return ADate >= premiere && ADate <= derniere; };
  // Each result goes into exactly one of two lists: the conditional picks the vector and push_back
  // applies to the vector chosen. The two lists together therefore hold all his rows, with no
  // duplicates.
  for (const uint32_t resultat : LignesTellesQue<TXiRelationEleveCompetence>(
           Base(), [&](const TypeRelationEleveCompetence& ALigne) {
             return ALigne.GenreIndividu == GIA_Professeur &&
                    ALigne.NumeroIndividu == ANumeroProfesseur;
           }))
    (dansLAnnee(TableDeBase<TXiRelationEleveCompetence>(Base()).Donnees(resultat).DateEvaluation)
         ? travaux.CompetencesDeLAnnee
         : travaux.CompetencesAnciennes)
        .push_back(resultat);
  // The same split for the results on sub-items. Their date column is called Date, where the
  // results on competences use DateEvaluation.
  for (const uint32_t resultat : LignesTellesQue<TXiRelationEleveSousItem>(
           Base(), [&](const TypeRelationEleveSousItem& ALigne) {
             return ALigne.GenreIndividu == GIA_Professeur &&
                    ALigne.NumeroIndividu == ANumeroProfesseur;
           }))
    (dansLAnnee(TableDeBase<TXiRelationEleveSousItem>(Base()).Donnees(resultat).Date)
         ? travaux.SousItemsDeLAnnee
         : travaux.SousItemsAnciens)
        .push_back(resultat);
  // Evaluation histories are not split by date: even one of the current year will need a history
  // teacher.
  travaux.EvaluationsHistoriques =
      LignesTellesQue<TXiEvaluationHistorique>(Base(), [&](const TypeEvaluationHistorique& ALigne) {
        return ALigne.GenreIndividu == GIA_Professeur && ALigne.NumeroIndividu == ANumeroProfesseur;
      });
  // The history table may be absent from the base; its list then stays empty and does not by
  // itself cause a history teacher to be created.
  if (auto* historiques = TableDeBaseSiPresente<TXiHistorique>(Base()))
    travaux.Historiques = historiques->HistoriquesDeProfesseur(PH_Professeur, ANumeroProfesseur);
  return travaux;
}

// Gives the teacher's authored rows a new author so that the assessments survive him. It reads his
// names from his row, so it must run before that row is deleted, and it relies on Supprimer's
// transaction to undo its changes if a later step fails.
void TServiceProfesseur::HistoriserDonneesProfesseur(uint32_t ANumeroProfesseur) {
  // All the lists are taken before the first change. The changes below rewrite the very author
  // columns that the search filters on, so searching again halfway would miss the rows already
  // handed over.
  const TTravauxAuteur travaux = TravauxDe(ANumeroProfesseur);
  // Results of earlier years, evaluation histories and history rows keep a history teacher of
  // his names; results of the year lose their author.
  uint32_t historique = 0;
  // A teacher whose results all belong to the year gets no history teacher: the number stays 0 and
  // nothing below uses it. With a single older result, one is created and shared by the old
  // results, the evaluation histories and the history rows. A new kind of row that passes this
  // number on must be added to this condition, or it would be given author 0.
  if (!travaux.CompetencesAnciennes.empty() || !travaux.SousItemsAnciens.empty() ||
      !travaux.EvaluationsHistoriques.empty() || !travaux.Historiques.empty()) {
    const TypeProfesseur& professeur =
        TableDeBase<TXiProfesseur>(Base()).Donnees(ANumeroProfesseur);
    // The last argument receives the number of the new history teacher. The name, first name and
    // title are handed over now because the original row will soon be gone.
    ServiceDe<IServiceProfesseurHistorique>(*this)->Creer(professeur.Nom, professeur.Prenom,
                                                          professeur.NumeroCivilite, historique);
  }
  // The service is looked up just when there is something to change, so a teacher without results
  // does not depend on it being available.
  if (!travaux.CompetencesAnciennes.empty() || !travaux.CompetencesDeLAnnee.empty()) {
    const TRef<IServiceRelationEleveCompetence> competences =
        ServiceDe<IServiceRelationEleveCompetence>(*this);
    // The two lists go to different authors and so need two calls. For teacher 12 with history
    // teacher 5, an old result becomes (GIA_ProfesseurHistorique, 5) and one of the year becomes
    // (GIA_Administratif, 0). An empty list is not sent.
    if (!travaux.CompetencesAnciennes.empty())
      competences->ModifierIndividuTableau(travaux.CompetencesAnciennes, GIA_ProfesseurHistorique,
                                           historique, OOT_ContinuerSiErreur);
    if (!travaux.CompetencesDeLAnnee.empty())
      competences->ModifierIndividuTableau(travaux.CompetencesDeLAnnee, GIA_Administratif, 0,
                                           OOT_ContinuerSiErreur);
  }
  // Results on sub-items live in another table with another service but follow the same rule, and
  // reuse the history teacher created above, not a second one.
  if (!travaux.SousItemsAnciens.empty() || !travaux.SousItemsDeLAnnee.empty()) {
    const TRef<IServiceRelationEleveSousItem> sousItems =
        ServiceDe<IServiceRelationEleveSousItem>(*this);
    if (!travaux.SousItemsAnciens.empty())
      sousItems->ModifierIndividuTableau(travaux.SousItemsAnciens, GIA_ProfesseurHistorique,
                                         historique, OOT_ContinuerSiErreur);
    if (!travaux.SousItemsDeLAnnee.empty())
      sousItems->ModifierIndividuTableau(travaux.SousItemsDeLAnnee, GIA_Administratif, 0,
                                         OOT_ContinuerSiErreur);
  }
  // Current evaluations are deleted, not handed over, and this comes after the results have found
  // their new author. The evaluation step in kEtapesFinales searches again later and so meets only
  // those that this call, which goes on after errors, left behind.
  if (const std::vector<uint32_t> evaluations =
          LignesTellesQue<TXiEvaluation>(Base(),
                                         [&](const TypeEvaluation& ALigne) {
                                           return ALigne.GenreIndividu == GIA_Professeur &&
                                                  ALigne.NumeroIndividu == ANumeroProfesseur;
                                         });
      !evaluations.empty())
    ServiceDe<IServiceEvaluation>(*this)->SupprimerTableau(evaluations, OOT_ContinuerSiErreur);
  // This verb takes the number before the kind, the reverse of ModifierIndividuTableau above. Take
  // care when copying one call from the other.
  if (!travaux.EvaluationsHistoriques.empty())
    ServiceDe<IServiceEvaluationHistorique>(*this)->ModifierNumeroIndividuTableau(
        travaux.EvaluationsHistoriques, historique, GIA_ProfesseurHistorique,
        OOT_ContinuerSiErreur);
  if (!travaux.Historiques.empty()) {
    // This service is called row by row. The kind changes together with the number, because the
    // number of a history teacher means nothing under PH_Professeur.
    const TRef<IServiceHistorique> historiques = ServiceDe<IServiceHistorique>(*this);
    for (const uint32_t ligne : travaux.Historiques)
      historiques->ModifierNumeroProfesseur(ligne, PH_ProfesseurHistorique, historique);
  }
}

// Works in two passes: services shared with other teachers are handed to those who remain, then
// the services that are still his are deleted with their assignments. The order matters, since
// deleting first would take shared services away from his colleagues.
void TServiceProfesseur::DetacherDesServices(uint32_t ANumeroProfesseur) {
  TXiService& services = TableDeBase<TXiService>(Base());
  for (const uint32_t service :
       services.ListerServicesDuProfesseurAvecCoEnseignement(ANumeroProfesseur)) {
    // A fresh list of the service's teachers, his own number included, which is edited here before
    // being written back.
    std::vector<uint32_t> restants = services.ListerProfesseursDuService(service);
    // Removes all occurrences of his number, not just the first, in case he is listed more than
    // once.
    restants.erase(std::remove(restants.begin(), restants.end(), ANumeroProfesseur),
                   restants.end());
    // Sorting serves both to drop duplicates and to make the choice of the leading teacher
    // predictable. With teachers 30, 12 and 18 and teacher 12 leaving, the list becomes 18, 30.
    std::sort(restants.begin(), restants.end());
    restants.erase(std::unique(restants.begin(), restants.end()), restants.end());
    // The smallest remaining number is passed as the main teacher, 18 in that example, along with
    // the full list. When nobody remains the service is left as it is, and the second pass picks
    // it up.
    if (!restants.empty())
      ServiceDe<IServiceService>(*this)->ModifierLesProfesseurs(service, restants.front(),
                                                                restants);
  }
  // Read after the first pass, so a service that has just been given to other teachers is judged
  // by its new teachers and not by the old state.
  const std::vector<uint32_t> siens = services.ListerServicesDeProfesseur(ANumeroProfesseur);
  if (siens.empty()) return;
  auto& devoirs = TableDeBase<TXiDevoir>(Base());
  // Assignments go before the services they point to. The numbers are listed in advance while the
  // deletions go through a service that may remove further rows, hence the existence test before
  // each call.
  for (const uint32_t service : siens)
    for (const uint32_t devoir : LignesTellesQue<TXiDevoir>(
             Base(), [&](const TypeDevoir& ALigne) { return ALigne.NumeroService == service; }))
      if (devoirs.ArticleExiste(devoir)) ServiceDe<IServiceDevoir>(*this)->Supprimer(devoir);
  // The list is reduced to its root services, so a service that depends on another is not asked
  // for separately beside its root. The call goes on after an error, which lets the other services
  // go even if one is refused.
  ServiceDe<IServiceService>(*this)->SupprimerTableau(services.GarderServicesRacines(siens), false,
                                                      OOT_ContinuerSiErreur);
}

// Deletes one teacher in two phases: checks that may throw while nothing has changed, then a
// single transaction. SupprimerTableau and SupprimerTous both end here, so a rule added here holds
// for them too.
void TServiceProfesseur::Supprimer(uint32_t ANumeroProfesseur,
                                   TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                                   TypeEnsembleStatut AForcerSuppressionCoursDeStatut) {
  TXiProfesseur& professeurs = TableDeBase<TXiProfesseur>(Base());
  // Comes first because everything after it, from the analysis to the copy of the row, takes for
  // granted that the number designates a teacher that can be deleted.
  VerifierArticleSupprimable(*this, professeurs, ANumeroProfesseur);
  // The result is used twice: it decides whether the deletion may go ahead, and its lists of
  // councils and courses drive the transaction below. The two forcing arguments feed the analysis
  // and are not consulted again, so what they allow must show in its result.
  const TResultatAnalyseSuppression analyse = AnalyserSuppressionPourService(
      Base(),
      AnalyseurSuppressionDeBase(Base(), &AnalyserSuppressionProfesseurs,
                                 &AnalyserSuppressionProfesseursClassique),
      ANumeroProfesseur, kIgnoresSuppressionStandard, ADonneesBloquantesAForcer,
      AForcerSuppressionCoursDeStatut);
  // Whatever the blocking data are, the caller gets this one type of exception, thrown before the
  // transaction.
  if (!EstSupprimable(analyse, ANumeroProfesseur)) throw EErreurSuppressionProfesseurAvecNotes();
  // These are the same five tables that the transaction runs below. A new table must be added in
  // both places; if it were missing here, an unavailable treatment would go unnoticed until its
  // rows were silently skipped.
  for (const std::span<const TEtapeProfesseur> etapes :
       {std::span<const TEtapeProfesseur>(kEtapesAvantCahier),
        {kEtapesApresCahier},
        {kEtapesApresStatistiques},
        {kEtapesApresPublics},
        {kEtapesFinales}})
    VerifierEtapesAtteignables(Base(), etapes, ANumeroProfesseur);

  // All the changes are made inside this one transaction, so an exception from any step must be
  // left to propagate: catching it in the middle would keep a partly deleted teacher.
  EnTransaction([&]() -> TRef<IResultat> {
    // A copy, not a reference: the row is deleted further down, and the numbers of its
    // constraints, contact row, accounts and photo are still needed after that.
    const TypeProfesseur professeur = professeurs.Donnees(ANumeroProfesseur);
    // These councils were picked out by the analysis to disappear entirely. They go before the
    // loop over the sessions, which then has just the surviving ones to visit.
    if (const auto& conseils = analyse.Donnees[DSR_ConseilsSupprimes]; !conseils.empty())
      ServiceDe<IServiceConseilDeClasse>(*this)->SupprimerTableau(conseils, OOT_AnnulerSiErreur);
    if (auto* sessions = TableDeBaseSiPresente<TXiSessionConseil>(Base())) {
      // The filter accepts all sessions, not those of the teacher, so the council service itself
      // finds out whether he takes part in each one.
      const std::vector<uint32_t> toutes = LignesTellesQue<TXiSessionConseil>(
          Base(), [](const TypeSessionConseil&) { return true; });
      if (!toutes.empty()) {
        // The session numbers were listed before the loop, and removing a participant may make a
        // session disappear, so each is tested again just before its call.
        const TRef<IServiceConseilDeClasse> conseils = ServiceDe<IServiceConseilDeClasse>(*this);
        for (const uint32_t session : toutes)
          if (sessions->ArticleExiste(session))
            conseils->EnleverProfesseur(ANumeroProfesseur, session);
      }
    }
    {
      // Declared outside the inner block so that it outlives the lock taken there: the weeks stay
      // open for the whole time the courses are being changed.
      TLeveeVerrouSemaines semaines(Base());
      {
        // Held just for the course changes; the end of the block releases it before the weeks are
        // restored.
        const TVerrouFairePlace fairePlace(Base());
        // Courses that would be left with fewer than two teachers stop being co-teaching first,
        // while he is still on them. For a course with teachers 12 and 18, the co-teaching is
        // removed, and then 12 is taken off.
        if (!analyse.CoursAvecMoinsDeDeuxProfesseurs.empty())
          RetirerCoEnseignement(Base(), analyse.CoursAvecMoinsDeDeuxProfesseurs);
        // The three lists from the analysis name the courses to delete outright, whether normal,
        // replacement or historical; from his other courses the teacher is simply withdrawn.
        // cAussiDomaineCloture extends the work to the closed period, otherwise courses there
        // would still name him.
        RetirerRessourceDeSesCours(ListeProxies(), Base(), TypeGenreRessource::Professeur,
                                   ANumeroProfesseur, analyse.Donnees[DSR_CoursNormauxSupprimes],
                                   analyse.Donnees[DSR_CoursRemplacementSupprimes],
                                   analyse.Donnees[DSR_CoursHistoriquesSupprimes],
                                   {cAussiDomaineCloture}, {});
      }
      // Restored explicitly once the courses are done, so the work that follows runs with the
      // weeks back in their usual state.
      semaines.Restaurer();
    }
    // The courses have been dealt with by now, so the teaching services can be handed over or
    // deleted without a course of his still depending on them.
    DetacherDesServices(ANumeroProfesseur);

    TraiterEtapes(*this, kEtapesAvantCahier, ANumeroProfesseur);
    // The homework book is detached as a whole by its own service, with the kind of resource given
    // beside the number. The tables on either side of this call are split to keep it in its place.
    ServiceDe<IServiceCahierDeTexte>(*this)->MAJDetachementSurSuppressionRessource(
        TypeGenreRessource::Professeur, ANumeroProfesseur);
    TraiterEtapes(*this, kEtapesApresCahier, ANumeroProfesseur);
    // Statistics are kept per web space, so the full site and the mobile one need a call each.
    SupprimerStatistiquesInternet(*this, Espace_Professeur, ANumeroProfesseur);
    SupprimerStatistiquesInternet(*this, Mobile_Professeur, ANumeroProfesseur);
    TraiterEtapes(*this, kEtapesApresStatistiques, ANumeroProfesseur);
    // News and events aimed at him as a reader go here. The events he wrote are another matter: a
    // step of kEtapesFinales gives them to the administration.
    SupprimerActualitesDePublic(*this, InternetPublic_Professeur, ANumeroProfesseur);
    SupprimerEvenementsDePublic(*this, InternetPublic_Professeur, ANumeroProfesseur);
    TraiterEtapes(*this, kEtapesApresPublics, ANumeroProfesseur);
    // Placed before the final steps and before his row goes, because it needs his names to create
    // the history teacher.
    HistoriserDonneesProfesseur(ANumeroProfesseur);
    // Sent letters and SMS are records of what was sent: they are made to forget the teacher and
    // are not deleted.
    OublierDansLettresEnvoyees(Base(), GI_Professeur, ANumeroProfesseur);
    OublierDansSMSEnvoyes(*this, GI_Professeur, ANumeroProfesseur);
    TraiterEtapes(*this, kEtapesFinales, ANumeroProfesseur);
    // The links are turned into discipline numbers because OterDisciplines expects the disciplines
    // themselves. The loop only reads; nothing is removed until the list is complete.
    std::vector<uint32_t> disciplines;
    for (const uint32_t lien : LignesTellesQue<TXiRelationProfesseurDiscipline>(
             Base(), [&](const TypeRelationProfesseurDiscipline& ALigne) {
               return ALigne.NumeroProfesseur == ANumeroProfesseur;
             }))
      disciplines.push_back(
          TableDeBase<TXiRelationProfesseurDiscipline>(Base()).Donnees(lien).NumeroDiscipline);
    // Called through the service interface like the other steps, and while the teacher still
    // exists, since it works on his row. An empty list makes no call.
    if (!disciplines.empty())
      ServiceDe<IServiceProfesseur>(*this)->OterDisciplines(ANumeroProfesseur, disciplines,
                                                            OOT_AnnulerSiErreur);

    // From here on the tables are addressed directly. Rows that point to the teacher must have
    // gone by now; the rows he points to come after, so that he never refers to something already
    // deleted.
    professeurs.Supprimer(ANumeroProfesseur);
    // Number 0 means that he had no such row. The existence test covers a row that has already
    // gone, so the same number can be passed twice without a second deletion.
    const auto supprimerSiVivant = [](TXiClientServeur_& ATable, uint32_t ANumero) {
      if (ANumero != 0 && ATable.ArticleExiste(ANumero)) ATable.Supprimer(ANumero);
    };
    // The number comes from the copy made at the start, as do those below: the teacher's own row
    // can no longer be read.
    supprimerSiVivant(TableDeBase<TXiContraintesProfesseur>(Base()), professeur.NumeroContraintes);
    supprimerSiVivant(TableDeBase<TXiCoordonnees>(Base()), professeur.NumeroCoordonnees);
    // The ENT-import account stays: the next import finds it.
    auto& comptes = TableDeBase<TXiAuthentifiant>(Base());
    // If two of these columns hold the same account, say 40 and 40, the first pass deletes it and
    // the second finds nothing to do.
    for (const uint32_t compte :
         {professeur.NumeroAuthentifiant, professeur.NumeroAuthentifiantCAS,
          professeur.NumeroAuthentifiantENT, professeur.NumeroAuthentifiantDalvarin,
          professeur.NumeroAuthentifiantIManuel})
      supprimerSiVivant(comptes, compte);
    // Comes last, once the row that referred to the photo has gone. The file number too is read
    // from the copy.
    SupprimerFichierPhotoIndividu(Base(), professeur.NumeroFichierExternePhoto);
    // An empty result tells the transaction that all went well; failures leave this block as
    // exceptions.
    return {};
  });
}

// Runs Supprimer for one teacher after another, and AOption decides whether a failure stops the
// list. Each teacher is analysed at his own turn, because an earlier deletion can change the
// answer: with teachers 12 and 18 on one course, 18 is alone on it once 12 has gone.
TRef<IResultat> TServiceProfesseur::SupprimerTableau(
    std::span<const uint32_t> ATableauProfesseurs,
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut, TypeOptionOperationTableau AOption) {
  // Held for the whole list, while Supprimer takes another for its own course changes, so this
  // lock must bear being taken again while it is already held.
  const TVerrouFairePlace fairePlace(Base());
  return SupprimerTableauService(
      ATableauProfesseurs, AOption, TableDeBase<TXiProfesseur>(Base()), [&](uint32_t AProfesseur) {
        Supprimer(AProfesseur, ADonneesBloquantesAForcer, AForcerSuppressionCoursDeStatut);
      });
}

// Gathers the teachers of the table and hands them to SupprimerTableau, so the checks, the forcing
// arguments and the error option apply just as for a chosen list. With no teacher, an empty list
// is passed.
TRef<IResultat> TServiceProfesseur::SupprimerTous(
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut, TypeOptionOperationTableau AOption) {
  TXiProfesseur& professeurs = TableDeBase<TXiProfesseur>(Base());
  // The numbers are copied out before any deletion, since the table's own list changes as teachers
  // disappear.
  std::vector<uint32_t> tous;
  for (const uint32_t professeur : professeurs.ListeNumeros())
    if (professeurs.ArticleExiste(professeur)) tous.push_back(professeur);
  // Ascending order makes the run repeatable. It matters when AOption stops at the first failure,
  // because the order decides which teachers have been tried by then.
  std::sort(tous.begin(), tous.end());
  return SupprimerTableau(tous, ADonneesBloquantesAForcer, AForcerSuppressionCoursDeStatut,
                          AOption);
}

}  // namespace calvane

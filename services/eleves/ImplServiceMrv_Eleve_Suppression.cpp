/*
 * Deletes one pupil, a list of pupils or all of them, through one long cascade that the public
 * methods run inside a transaction. The single deletion checks the row and then runs the cascade,
 * and the array deletion calls the single one for each number. The deletion of all first sorts the
 * pupils into two lists, then sends the delegates it was asked to leave through the cascade in
 * purge mode. The cascade opens no transaction itself and catches nothing, so an exception from a
 * step passes straight to the caller's transaction.
 */
#include "services/eleves/ImplServiceMrv_Eleve.h"

// A pupil's deletion: what belongs to him goes through its own services, in one transaction,
// before his row, his accounts and his contact details; a delegate's purge keeps the row, its
// classes, accounts, contact details and history. A step calls its service only when the pupil
// has rows there.

#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/temps/CustomTime.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationBourseEleve.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/fichiers/PhotosIndividus.h"
#include "services/interfaces/absences/ServiceAbsenceInternat.h"
#include "services/interfaces/cahierdetexte/ServiceRelationTravailAFaireEleve.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/competences/ServiceRelationEleveSousItem.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "services/interfaces/courriers/ServiceSMSEnvoye.h"
#include "services/interfaces/eleves/ServicePassageInfirmerie.h"
#include "services/interfaces/familles/ServiceRelationFamille.h"
#include "services/interfaces/gep/ServiceEleveGEP.h"
#include "services/interfaces/historiques/ServiceEleveHistorique.h"
#include "services/interfaces/historiques/ServiceHistorique.h"
#include "services/interfaces/internet/ServicesInternetQuestionnaires.h"
#include "services/interfaces/matieres/ServiceRelationMetaMatiereEleve.h"
#include "services/interfaces/notation/ServiceAppreciation.h"
#include "services/interfaces/notation/ServiceEvaluationLivretScolaire.h"
#include "services/interfaces/notation/ServiceExecutionQCM.h"
#include "services/interfaces/notation/ServiceInfosLivretScolaireEleve.h"
#include "services/interfaces/notation/ServiceNoteDEleve.h"
#include "services/interfaces/notation/ServiceRelationEleveJeuCoefficient.h"
#include "services/interfaces/notation/ServiceRelationEleveService.h"
#include "services/interfaces/notation/ServiceRelationPeriodeNotationEleve.h"
#include "services/interfaces/orientation/ServiceOrientationEleve.h"
#include "services/interfaces/rencontres/ServiceRencontreDirect.h"
#include "services/interfaces/ressources/ServicePublication.h"
#include "services/interfaces/stages/ServiceStage.h"
#include "services/interfaces/statistiques/ServiceStatsUtilisateurInternet.h"
#include "services/interfaces/viescolaire/ServiceCommunication.h"
#include "services/interfaces/viescolaire/ServiceConvocationVieScolaire.h"
#include "services/interfaces/viescolaire/ServiceDispense.h"
#include "services/interfaces/viescolaire/ServiceDocJointEleve.h"
#include "services/interfaces/viescolaire/ServiceDossier.h"
#include "services/interfaces/viescolaire/ServiceDossierMedical.h"
#include "services/interfaces/viescolaire/ServiceMemoEleve.h"
#include "services/interfaces/viescolaire/ServiceObservationIndividuEleve.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "services/structure/CascadeSuppression.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/substituts/VerrouFairePlace.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/competences/ServiceInfosBrevetEleve.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"
#include "storage/tables/internet/ServiceInternetRelationActualitePublic.h"
#include "storage/tables/matieres/ServiceRelationMatiereEleve.h"
#include "storage/tables/notation/ServiceCorrespondanceLivretScolaire.h"

namespace calvane {

namespace {

// The live rows of table T whose field AChamp holds the pupil and whose kind field AGenre holds
// AValeur.
template <class T, auto AChamp, auto AGenre, class V>
std::vector<uint32_t> LignesDeGenre(TBaseXi& ABase, uint32_t AEleve, V AValeur) {
  // Both tests are needed because these tables number several kinds of owner in one field. With
  // pupil 12 and the kind FAM_Eleve, a row holding 12 under another kind belongs to something else
  // and must stay.
  return LignesTellesQue<T>(ABase, [&](const auto& ALigne) {
    return ALigne.*AChamp == AEleve && ALigne.*AGenre == AValeur;
  });
}

}  // namespace

// Must be called inside a transaction, as Supprimer and SupprimerTous do, since a failure halfway
// would otherwise leave the pupil partly erased. APurge skips some blocks on the way and ends the
// method before the steps that remove the row itself. ASupprimerResponsablesIsoles is only passed
// on to the step that detaches the responsables.
void TServiceEleve::SupprimerDonneesEleve(uint32_t ANumeroEleve, bool ASupprimerResponsablesIsoles,
                                          bool APurge) {
  TBaseXi& base = Base();
  const uint32_t n = ANumeroEleve;
  TypeEleve eleve;
  // The row is read into a local copy before anything is deleted. The identity, the medical file
  // number and the account and contact numbers are used further down, some of them after the row
  // itself has gone.
  Eleves(base).LireArticle(n, eleve);
  // A purged delegate keeps these three sets of school report rows; only a full deletion removes
  // them.
  if (!APurge) {
    SupprimerEnTableau<IServiceCorrespondanceLivretScolaire>(
        *this, LignesDuChamp<TXiCorrespondanceLivretScolaire,
                             &TypeCorrespondanceLivretScolaire::NumeroEleve>(base, n));
    SupprimerUnParUn<IServiceEvaluationLivretScolaire>(
        *this,
        LignesDuChamp<TXiEvaluationLivretScolaire, &TypeEvaluationLivretScolaire::NumeroEleve>(base,
                                                                                               n));
    SupprimerUnParUn<IServiceInfosLivretScolaireEleve>(
        *this,
        LignesDuChamp<TXiInfosLivretScolaireEleve, &TypeInfosLivretScolaireEleve::NumeroEleve>(base,
                                                                                               n));
  }
  // Its interface is known here only for the one-row deletion.
  SupprimerUnParUn<IServiceRelationMatiereEleve>(
      *this,
      LignesDuChamp<TXiRelationMatiereEleve, &TypeRelationMatiereEleve::NumeroEleve>(base, n));
  // The element number in this table is shared by several kinds of family member, so the kind is
  // compared as well.
  SupprimerEnTableau<IServiceRelationFamille>(
      *this, LignesDeGenre<TXiRelationFamille, &TypeRelationFamille::NumeroElement,
                           &TypeRelationFamille::GenreFamilleElement>(base, n, FAM_Eleve));
  // The bounds 0 and DateInfinie leave no date out, so past and future memberships go along with
  // the current ones. A full deletion takes the pupil out of his classes after lifting his
  // constraints as a delegate. A purge does neither: it only takes him out of the class parts
  // found over the same span, and skips that when the base offers no pupil queries.
  if (!APurge) {
    EnleverContraintesDelegue(n, false, 1.0);
    ServiceDe<IServiceGestionRessourcesDeleve>(*this)->EnleverLEleveDeSesClassesEntreLesDates(
        n, 0, DateInfinie, false, true);
  } else if (auto* mrv = dynamic_cast<TBaseXiMrv*>(&base); mrv && mrv->RequetesEleve()) {
    // The parts are copied into a vector before the loop, so the removals cannot disturb the list
    // being walked.
    const std::vector<uint32_t> parties =
        mrv->RequetesEleve()->PartiesDEleve(n, 0, 0, DateInfinie).GetItems();
    if (!parties.empty()) {
      const TRef<IServiceGestionRessourcesDeleve> ressources =
          ServiceDe<IServiceGestionRessourcesDeleve>(*this);
      for (const uint32_t partie : parties)
        ressources->EnleverLEleveDeLaPartieEntreLesDates(n, partie, 0, DateInfinie, false, true);
    }
  }
  SupprimerEnTableau<IServiceRencontreDirect>(
      *this, LignesDuChamp<TXiRencontre, &TypeRencontre::NumeroEleve>(base, n));
  // This runs for a purge too, so a delegate whose row is kept still loses his links to his
  // responsables. The query only tells whether there is a link at all; the called method is given
  // the pupil, not the rows.
  if (!LignesDuChamp<TXiRelationEleveResponsable, &TypeRelationEleveResponsable::NumeroEleve>(base,
                                                                                              n)
           .empty())
    DetacherDeSesResponsables(n, ASupprimerResponsablesIsoles);
  // The resource number may belong to a resource of another kind, so this step and the next
  // compare the kind with EleveEx. Without that test, deleting pupil 12 would also take the
  // changes and publications of any other resource numbered 12.
  SupprimerEnTableau<IServiceModificationRessource>(
      *this, LignesDeGenre<TXiModificationRessource, &TypeModificationRessource::NumeroRessource,
                           &TypeModificationRessource::GenreRessourceEx>(base, n, EleveEx));
  SupprimerEnTableau<IServicePublication>(
      *this, LignesDeGenre<TXiPublication, &TypePublication::NumeroRessource,
                           &TypePublication::GenreRessourceEx>(base, n, EleveEx));
  // The user number is only meaningful together with the space it was counted in, so the rows are
  // looked up once for each of the two pupil spaces. Rows with the same number in another space
  // are left alone. The enumerator is cast to the one-byte form that the helper compares with the
  // field.
  for (const TypeGenreEspace espace :
       {TypeGenreEspace::Espace_Eleve, TypeGenreEspace::Mobile_Eleve})
    SupprimerUnParUn<IServiceStatsUtilisateurInternet>(
        *this,
        LignesDeGenre<TXiStatsUtilisateurInternet, &TypeStatsUtilisateurInternet::NumeroUtilisateur,
                      &TypeStatsUtilisateurInternet::Espace>(base, n,
                                                             static_cast<uint8_t>(espace)));
  SupprimerEnTableau<IServiceInternetReponseQuest>(
      *this,
      LignesDuChamp<TXiInternetReponseQuest, &TypeInternetReponseQuest::NumeroEleve>(base, n));
  SupprimerUnParUn<IServiceRelationEleveService>(
      *this,
      LignesDuChamp<TXiRelationEleveService, &TypeRelationEleveService::NumeroEleve>(base, n));
  SupprimerEnTableau<IServiceAppreciation>(
      *this, LignesDuChamp<TXiAppreciation, &TypeAppreciation::NumeroEleve>(base, n));
  SupprimerUnParUn<IServiceAppreciationAnnuelle>(
      *this,
      LignesDuChamp<TXiAppreciationAnnuelle, &TypeAppreciationAnnuelle::NumeroEleve>(base, n));
  SupprimerEnTableau<IServiceRelationPeriodeNotationEleve>(
      *this, LignesDuChamp<TXiRelationPeriodeNotationEleve,
                           &TypeRelationPeriodeNotationEleve::NumeroEleve>(base, n));
  SupprimerUnParUn<IServiceRelationEleveJeuCoefficient>(
      *this,
      LignesDuChamp<TXiRelationEleveJeuCoefficient, &TypeRelationEleveJeuCoefficient::NumeroEleve>(
          base, n));
  // One row per pupil, found by its index: a scan would make the deletion of all pupils grow
  // with their square.
  if (auto* brevets = TableDeBaseSiPresente<TXiInfosBrevetEleve>(base))
    SupprimerUnParUn<IServiceInfosBrevetEleve>(*this, brevets->ListerParEleve(n));
  // From here to the files, each table names the pupil in a field of his own, so the number alone
  // selects the rows and no kind is compared.
  SupprimerEnTableau<IServiceAbsenceEleve>(
      *this, LignesDuChamp<TXiAbsenceEleve, &TypeAbsenceEleve::NumeroEleve>(base, n));
  SupprimerEnTableau<IServiceAbsenceInternat>(
      *this, LignesDuChamp<TXiAbsenceInternat, &TypeAbsenceInternat::NumeroEleve>(base, n));
  SupprimerEnTableau<IServiceAbsenceRepas>(
      *this, LignesDuChamp<TXiAbsenceRepas, &TypeAbsenceRepas::NumeroEleve>(base, n));
  SupprimerEnTableau<IServiceCommunication>(
      *this, LignesDuChamp<TXiCommunication, &TypeCommunication::NumeroEleve>(base, n));
  SupprimerEnTableau<IServiceDispense>(
      *this, LignesDuChamp<TXiDispense, &TypeDispense::NumeroEleve>(base, n));
  SupprimerEnTableau<IServiceDocJointEleve>(
      *this, LignesDuChamp<TXiDocJointEleve, &TypeDocJointEleve::NumeroEleve>(base, n));
  SupprimerEnTableau<IServiceDossier>(
      *this, LignesDuChamp<TXiDossier, &TypeDossier::NumeroEleve>(base, n));
  // Each grade goes with its assessment's average recomputed; the pupil's grades come from
  // their index, not from a scan of every pupil's.
  auto* tableNotes = TableDeBaseSiPresente<TXiNoteDEleve>(base);
  // A base without this table gives an empty list, and the service is then not asked for. The list
  // is a separate vector, so the index may shrink during the deletions without upsetting the loop
  // below.
  const std::vector<uint32_t> notes =
      tableNotes != nullptr ? tableNotes->ListerNotesDeLEleve(n) : std::vector<uint32_t>{};
  if (!notes.empty()) {
    const TRef<IServiceNoteDEleve> service = ServiceDe<IServiceNoteDEleve>(*this);
    for (const uint32_t note : notes) service->Supprimer(note, true);
  }
  // A purge keeps the delegate's answers to questionnaires and the observations about him. The
  // respondent's number needs its kind beside it, while an observation names the pupil directly.
  if (!APurge) {
    SupprimerEnTableau<IServiceRelationExecutionQCMRepondant>(
        *this,
        LignesDeGenre<TXiRelationExecutionQCMRepondant,
                      &TypeRelationExecutionQCMRepondant::NumeroRepondant,
                      &TypeRelationExecutionQCMRepondant::GenreRepondant>(base, n, GRQ_Eleve));
    const std::vector<uint32_t> observations =
        LignesDuChamp<TXiObservationIndividuEleve, &TypeObservationIndividuEleve::NumeroEleve>(base,
                                                                                               n);
    // This service deletes its rows through a method with a name of its own, so the call is
    // written out here with its own test for an empty list.
    if (!observations.empty())
      ServiceDe<IServiceObservationIndividuEleve>(*this)->SupprimerTableauObsProfEleve(
          observations, OOT_AnnulerSiErreur);
  }
  SupprimerUnParUn<IServiceOrientationEleve>(
      *this, LignesDuChamp<TXiOrientationEleve, &TypeOrientationEleve::NumeroEleve>(base, n));
  SupprimerEnTableau<IServicePassageInfirmerie>(
      *this, LignesDuChamp<TXiPassageInfirmerie, &TypePassageInfirmerie::NumeroEleve>(base, n));
  // These are visits of other pupils where this one was the companion, so the visit stays and only
  // the companion is set to 0. The query must follow the deletion of his own visits. For pupil 12,
  // a visit of his own is deleted by the step above, while a visit of pupil 9 accompanied by 12
  // remains with no companion.
  const std::vector<uint32_t> accompagnes =
      LignesDuChamp<TXiPassageInfirmerie, &TypePassageInfirmerie::NumeroAccompagnateur>(base, n);
  if (!accompagnes.empty()) {
    const TRef<IServicePassageInfirmerie> passages = ServiceDe<IServicePassageInfirmerie>(*this);
    for (const uint32_t passage : accompagnes) passages->ModifierAccompagnateur(passage, 0);
  }
  SupprimerEnTableau<IServicePunition>(
      *this, LignesDuChamp<TXiPunition, &TypePunition::NumeroEleve>(base, n));
  SupprimerEnTableau<IServiceRetard>(*this,
                                     LignesDuChamp<TXiRetard, &TypeRetard::NumeroEleve>(base, n));
  SupprimerEnTableau<IServiceSanction>(
      *this, LignesDuChamp<TXiSanction, &TypeSanction::NumeroEleve>(base, n));
  SupprimerEnTableau<IServiceStage>(*this,
                                    LignesDuChamp<TXiStage, &TypeStage::NumeroEleve>(base, n));
  // The public of a news item can be of several kinds, so the rows are limited to those that name
  // this number as a pupil.
  SupprimerEnTableau<IServiceInternetRelationActualitePublic>(
      *this, LignesDeGenre<TXiInternetRelationActualitePublic,
                           &TypeInternetRelationActualitePublic::NumeroPublic,
                           &TypeInternetRelationActualitePublic::GenrePublic>(
                 base, n, InternetPublic_Eleve));
  SupprimerEnTableau<IServiceRelationEvaluationEleve>(
      *this, LignesDuChamp<TXiRelationEvaluationEleve, &TypeRelationEvaluationEleve::NumeroEleve>(
                 base, n));
  // The array deletion of this service and of the next one takes a flag before the option, so both
  // calls are written out, each with its own test for an empty list.
  const std::vector<uint32_t> piliers =
      LignesDuChamp<TXiRelationElevePilierDeCompetence,
                    &TypeRelationElevePilierDeCompetence::NumeroEleve>(base, n);
  if (!piliers.empty())
    ServiceDe<IServiceRelationElevePilierDeCompetence>(*this)->SupprimerTableau(
        piliers, true, OOT_AnnulerSiErreur);
  const std::vector<uint32_t> sousItems =
      LignesDuChamp<TXiRelationEleveSousItem, &TypeRelationEleveSousItem::NumeroEleve>(base, n);
  if (!sousItems.empty())
    ServiceDe<IServiceRelationEleveSousItem>(*this)->SupprimerTableau(sousItems, true,
                                                                      OOT_AnnulerSiErreur);
  SupprimerEnTableau<IServiceRelationMetaMatiereEleve>(
      *this, LignesDuChamp<TXiRelationMetaMatiereEleve, &TypeRelationMetaMatiereEleve::NumeroEleve>(
                 base, n));
  SupprimerEnTableau<IServiceRelationTravailAFaireEleve>(
      *this,
      LignesDuChamp<TXiRelationTravailAFaireEleve, &TypeRelationTravailAFaireEleve::NumeroEleve>(
          base, n));
  // Memos go only with a full deletion. A purge also leaves the history lines as they are, since
  // the pupil they refer to still exists.
  if (!APurge) {
    SupprimerEnTableau<IServiceMemoEleve>(
        *this, LignesDuChamp<TXiMemoEleve, &TypeMemoEleve::NumeroEleve>(base, n));
    // The history outlives the pupil: it moves to a former pupil of his identity.
    const std::vector<uint32_t> historique =
        LignesDeGenre<TXiHistorique, &TypeHistorique::NumeroEleve,
                      &TypeHistorique::GenreEleveHistorique>(base, n, EH_Eleve);
    // The former pupil is created only when there is history to carry, so a pupil without any
    // leaves no trace in that table.
    if (!historique.empty()) {
      uint32_t ancien = 0;
      // The identity comes from the copy read at the start. The call gives back in ancien the
      // number that the lines are moved to.
      ServiceDe<IServiceEleveHistorique>(*this)->Creer(
          eleve.Nom, eleve.Prenom, eleve.InfoNaissance.Date, eleve.NumeroNational, ancien);
      const TRef<IServiceHistorique> historiques = ServiceDe<IServiceHistorique>(*this);
      // The kind must change together with the number, because former pupils are numbered apart
      // from pupils. If pupil 12 becomes former pupil 5, a line goes from EH_Eleve and 12 to
      // EH_EleveHistorique and 5. Lines still marked EH_Eleve would point to a row deleted below.
      for (const uint32_t ligne : historique)
        historiques->ModifierNumeroEleve(ligne, EH_EleveHistorique, ancien);
    }
  }
  // The medical file is removed for a purge as well, which is why this stands before the return. A
  // number of 0 means that the pupil has no file.
  if (eleve.NumeroDossierMedical != 0)
    ServiceDe<IServiceDossierMedical>(*this)->Supprimer(eleve.NumeroDossierMedical);
  // A purge ends here, before the letters, messages, summonses, manuals, grants and photo, and
  // before the row and the records it points to. A new step that must also apply to purged
  // delegates belongs above this line.
  if (APurge) return;

  // Unlike the steps around it, this one calls its service without looking for rows first. The
  // pupil may be the person a letter is about or the one it was sent to, and one call covers both
  // roles.
  ServiceDe<IServiceLettreEnvoyee>(*this)->GererSuppressionCibleOuDestinataire(GI_Eleve, n);
  // The pupil can be the recipient of a message or its subject, so a row in either list is enough
  // to call the service. Testing only one of them would leave messages that still name him in the
  // other role.
  if (auto* sms = TableDeBaseSiPresente<TXiSMSEnvoye>(base);
      sms && (!sms->NumerosDeDestinataire(n, GI_Eleve).empty() ||
              !sms->NumerosDeCible(n, GI_Eleve).empty()))
    ServiceDe<IServiceSMSEnvoye>(*this)->GererSuppressionCibleOuDestinataire(GI_Eleve, n);
  const std::vector<uint32_t> convocations =
      LignesDuChamp<TXiConvocationVieScolaire, &TypeConvocationVieScolaire::NumeroEleve>(base, n);
  // Summonses also have an array deletion under a name of its own, so the empty list is tested
  // here.
  if (!convocations.empty())
    ServiceDe<IServiceConvocationVieScolaire>(*this)->SupprimerTableauVS(convocations,
                                                                         OOT_AnnulerSiErreur);
  // These links are deleted straight from their table, without a service. The loop walks a vector
  // built before its first turn, so the table can lose rows meanwhile. The owner's kind is
  // compared because an owner may be something other than a pupil.
  if (auto* manuels = TableDeBaseSiPresente<TXiRelationIManuelProprietaire>(base))
    for (const uint32_t lien :
         LignesDeGenre<TXiRelationIManuelProprietaire,
                       &TypeRelationIManuelProprietaire::NumeroProprietaire,
                       &TypeRelationIManuelProprietaire::GenreProprietaire>(base, n, PIM_Eleve))
      manuels->Supprimer(lien);
  if (auto* bourses = TableDeBaseSiPresente<TXiRelationBourseEleve>(base))
    for (const uint32_t lien :
         LignesDuChamp<TXiRelationBourseEleve, &TypeRelationBourseEleve::NumeroEleve>(base, n)) {
      // Grant links also go straight from the table, each after the same existence check that the
      // single deletion makes on the pupil.
      bourses->VerifierArticleExiste(lien, false);
      bourses->Supprimer(lien);
    }

  // Last of the steps that may refuse: the photo's file leaves the disk at once, and a rolled
  // back deletion would not bring it back.
  SupprimerPhoto(n);
  // The row goes before the records it points to, so no pupil's row is left holding the number of
  // a GEP record, an account or contact details already deleted. From here on, only the copy in
  // eleve still knows those numbers.
  Eleves(base).Supprimer(n);
  if (eleve.NumeroEleveGEP != 0)
    ServiceDe<IServiceEleveGEP>(*this)->Supprimer(eleve.NumeroEleveGEP);
  auto& comptes = TableDeBase<TXiAuthentifiant>(base);
  const TRef<IServiceAuthentifiant> authentifiants = ServiceDe<IServiceAuthentifiant>(*this);
  // These three accounts are optional, and 0 marks one that the pupil does not have.
  for (const uint32_t compte :
       {eleve.NumeroAuthentifiant, eleve.NumeroAuthentifiantENT, eleve.NumeroAuthentifiantCAS})
    if (compte != 0) authentifiants->Supprimer(compte);
  // This number is also looked up in the table before the deletion. A number whose row no longer
  // exists is passed over, including one equal to an account that the loop above has just deleted:
  // with 70 in both fields, the account goes once and the second call is not made.
  if (eleve.NumeroAuthentifiantIManuel != 0 &&
      comptes.ArticleExiste(eleve.NumeroAuthentifiantIManuel))
    authentifiants->Supprimer(eleve.NumeroAuthentifiantIManuel);
  // The contact details get the same double test, so neither 0 nor a number without a row reaches
  // the service.
  if (eleve.NumeroCoordonnees != 0 &&
      TableDeBase<TXiCoordonnees>(base).ArticleExiste(eleve.NumeroCoordonnees))
    ServiceDe<IServiceCoordonnees>(*this)->Supprimer(eleve.NumeroCoordonnees);
}

// The existence check comes before the transaction opens, so an unknown number starts no work at
// all. The cascade is then asked for a full deletion, never a purge.
void TServiceEleve::Supprimer(uint32_t ANumeroEleve, bool ASupprimerResponsablesIsoles) {
  Eleves(Base()).VerifierArticleExiste(ANumeroEleve, false);
  // When the deletion of all pupils leads here, this transaction opens inside one already under
  // way. The empty result says that there is nothing to report for a single pupil.
  EnTransaction([&]() -> TRef<IResultat> {
    SupprimerDonneesEleve(ANumeroEleve, ASupprimerResponsablesIsoles, false);
    return {};
  });
}

TRef<IResultat> TServiceEleve::SupprimerTableau(const std::vector<uint32_t>& ATableauEleves,
                                                bool ASupprimerResponsablesIsoles,
                                                TypeOptionOperationTableau AOption) {
  // The lock is created inside the lambda, so it is released before control returns to the
  // transaction helper. The recomputation it holds back thus comes after the last pupil but still
  // within the transaction, when the option calls for one.
  return EnTransactionSiAnnulation(*this, AOption, [&]() -> TRef<IResultat> {
    // The cancellations made to make room are recomputed once, when every pupil has gone.
    const TVerrouFairePlace verrou(Base());
    // Each pupil goes through the single deletion, so he gets the same existence check and the
    // same cascade as when he is deleted alone.
    return SupprimerTableauService(
        ATableauEleves, AOption, Eleves(Base()),
        [&](uint32_t AEleve) { Supprimer(AEleve, ASupprimerResponsablesIsoles); }, false);
  });
}

// Delegates are set apart only when ALaisserDelegues is true. With pupils 1, 2 and 3 where 2 is a
// delegate, 1 and 3 are deleted and 2 is purged; with the flag false, all three are deleted and
// the purge list stays empty.
TRef<IResultat> TServiceEleve::SupprimerTous(bool ASupprimerResponsablesIsoles,
                                             bool ALaisserDelegues,
                                             TypeOptionOperationTableau AOption) {
  std::vector<uint32_t> aSupprimer;
  std::vector<uint32_t> delegues;
  TXiEleve& eleves = Eleves(Base());
  // Both lists are complete before the first deletion, so the table is not walked while it
  // shrinks. A listed number may have no live row, so existence is tested before the row is read.
  for (const uint32_t numero : eleves.ListeNumeros())
    if (eleves.ArticleExiste(numero))
      (ALaisserDelegues && eleves.Donnees(numero).EstDelegue ? delegues : aSupprimer)
          .push_back(numero);
  // Declared outside the lambda because the combined result must outlive it; the lambda itself
  // returns an empty one.
  TRef<IResultat> resultat;
  EnTransaction([&]() -> TRef<IResultat> {
    resultat = SupprimerTableau(aSupprimer, ASupprimerResponsablesIsoles, AOption);
    TRef<IResultat> purges = SupprimerTableauService(
        delegues, AOption, eleves,
        [&](uint32_t AEleve) {
          // The cascade opens no transaction, so each delegate gets one here, just as Supprimer
          // does for a full deletion.
          EnTransaction([&]() -> TRef<IResultat> {
            SupprimerDonneesEleve(AEleve, ASupprimerResponsablesIsoles, true);
            return {};
          });
        },
        false);
    // Either pass may return no result. If the first is empty, the second is taken as it is, even
    // when empty too; if both exist, the purges are added to the deletions, so the caller receives
    // one result for the two lists.
    if (!resultat) {
      resultat = purges;
    } else if (purges) {
      resultat->AjouterResultat(purges);
    }
    return {};
  });
  return resultat;
}

}  // namespace calvane

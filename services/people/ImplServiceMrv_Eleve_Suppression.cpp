#include "services/people/ImplServiceMrv_Eleve.h"

// A pupil's deletion: what belongs to him goes through its own services, in one transaction,
// before his row, his accounts and his contact details; a delegate's purge keeps the row, its
// classes, accounts, contact details and history. A step whose service this server cannot
// reach from here calls nothing while the pupil has no rows there, and refuses the deletion by
// name, rolled back, when he has some.

#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/stockage/ResultatBase.h"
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
#include "services/structure/CascadeSuppression.h"
#include "services/structure/ServiceMrv_ModificationRessource.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/substituts/VerrouFairePlace.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceAbsenceInternat.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/competences/ServiceEvaluation.h"
#include "storage/tables/competences/ServiceInfosBrevetEleve.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"
#include "storage/tables/courriers/ServiceLettreEnvoyee.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"
#include "storage/tables/eleves/ServicePassageInfirmerie.h"
#include "storage/tables/familles/ServiceRelationFamille.h"
#include "storage/tables/internet/ServiceInternetRelationActualitePublic.h"
#include "storage/tables/internet/ServicesInternetQuestionnaires.h"
#include "storage/tables/matieres/ServiceRelationMatiereEleve.h"
#include "storage/tables/matieres/ServiceRelationMetaMatiereEleve.h"
#include "storage/tables/notation/ServiceAppreciation.h"
#include "storage/tables/notation/ServiceCorrespondanceLivretScolaire.h"
#include "storage/tables/notation/ServiceRelationEleveJeuCoefficient.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationEleve.h"
#include "storage/tables/rencontres/ServiceRencontreDirect.h"
#include "storage/tables/ressources/ServicePublication.h"
#include "storage/tables/stages/ServiceStage.h"
#include "storage/tables/viescolaire/ServiceCommunication.h"
#include "storage/tables/viescolaire/ServiceConvocationVieScolaire.h"
#include "storage/tables/viescolaire/ServiceDispense.h"
#include "storage/tables/viescolaire/ServiceDocJointEleve.h"
#include "storage/tables/viescolaire/ServiceDossier.h"
#include "storage/tables/viescolaire/ServiceDossierMedical.h"
#include "storage/tables/viescolaire/ServiceMemoEleve.h"
#include "storage/tables/viescolaire/ServiceObservationIndividuEleve.h"
#include "storage/tables/viescolaire/ServicePunition.h"
#include "storage/tables/viescolaire/ServiceSanction.h"

namespace calvane {

namespace {

[[noreturn]] void RefuserEtape(const char* AOperation) {
  throw EOperationNonApplicable(std::string("Opération non applicable : ") + AOperation);
}

// The service of interface I when the base lists it; the step is refused by name otherwise.
template <class I>
TRef<I> ServiceEtape(const TServiceBase& AService, const char* AOperation) {
  TRef<I> service = ServiceDeBase<I>(&AService.Base());
  if (!service) RefuserEtape(AOperation);
  return service;
}

template <class I>
void EnTableau(const TServiceBase& AService, const std::vector<uint32_t>& ALignes,
               const char* AOperation) {
  if (ALignes.empty()) return;
  ServiceEtape<I>(AService, AOperation)->SupprimerTableau(ALignes, OOT_AnnulerSiErreur);
}

template <class I>
void UnParUn(const TServiceBase& AService, const std::vector<uint32_t>& ALignes,
             const char* AOperation) {
  if (ALignes.empty()) return;
  const TRef<I> service = ServiceEtape<I>(AService, AOperation);
  for (const uint32_t ligne : ALignes) service->Supprimer(ligne);
}

// Rows whose service the pupils' one cannot reach: none may exist for the deletion to go on.
void RefuserSiLignes(const std::vector<uint32_t>& ALignes, const char* AOperation) {
  if (!ALignes.empty()) RefuserEtape(AOperation);
}

// The live rows of table T whose field AChamp holds the pupil and whose kind field AGenre holds
// AValeur.
template <class T, auto AChamp, auto AGenre, class V>
std::vector<uint32_t> LignesDeGenre(TBaseXi& ABase, uint32_t AEleve, V AValeur) {
  std::vector<uint32_t> lignes;
  auto* table = TableDeBaseSiPresente<T>(ABase);
  if (!table) return lignes;
  for (const uint32_t ligne : LignesDuChamp<T, AChamp>(ABase, AEleve))
    if (table->Donnees(ligne).*AGenre == AValeur) lignes.push_back(ligne);
  return lignes;
}

}  // namespace

void TServiceEleve::SupprimerDonneesEleve(uint32_t ANumeroEleve, bool ASupprimerResponsablesIsoles,
                                          bool APurge) {
  TBaseXi& base = Base();
  const uint32_t n = ANumeroEleve;
  TypeEleve eleve;
  Eleves(base).LireArticle(n, eleve);
  // The national mirror's row goes through its own service, which this server does not have.
  if (!APurge && eleve.NumeroEleveGEP != 0) RefuserEtape("IServiceEleveGEP.Supprimer");
  if (!APurge) {
    EnTableau<IServiceCorrespondanceLivretScolaire>(
        *this,
        LignesDuChamp<TXiCorrespondanceLivretScolaire,
                      &TypeCorrespondanceLivretScolaire::NumeroEleve>(base, n),
        "IServiceCorrespondanceLivretScolaire.Supprimer");
    RefuserSiLignes(
        LignesDuChamp<TXiEvaluationLivretScolaire, &TypeEvaluationLivretScolaire::NumeroEleve>(base,
                                                                                               n),
        "IServiceEvaluationLivretScolaire.Supprimer");
    RefuserSiLignes(
        LignesDuChamp<TXiInfosLivretScolaireEleve, &TypeInfosLivretScolaireEleve::NumeroEleve>(base,
                                                                                               n),
        "IServiceInfosLivretScolaireEleve.Supprimer");
  }
  // Its interface is known here only for the one-row deletion.
  UnParUn<IServiceRelationMatiereEleve>(
      *this,
      LignesDuChamp<TXiRelationMatiereEleve, &TypeRelationMatiereEleve::NumeroEleve>(base, n),
      "IServiceRelationMatiereEleve.SupprimerTableau");
  EnTableau<IServiceRelationFamille>(
      *this,
      LignesDeGenre<TXiRelationFamille, &TypeRelationFamille::NumeroElement,
                    &TypeRelationFamille::GenreFamilleElement>(base, n, FAM_Eleve),
      "IServiceRelationFamille.SupprimerTableau");
  if (!APurge) {
    EnleverContraintesDelegue(n, false, 1.0);
    ServiceDe<IServiceGestionRessourcesDeleve>(*this)->EnleverLEleveDeSesClassesEntreLesDates(
        n, 0, DateInfinie, false, true);
  } else if (auto* mrv = dynamic_cast<TBaseXiMrv*>(&base); mrv && mrv->RequetesEleve()) {
    const std::vector<uint32_t> parties =
        mrv->RequetesEleve()->PartiesDEleve(n, 0, 0, DateInfinie).GetItems();
    if (!parties.empty()) {
      const TRef<IServiceGestionRessourcesDeleve> ressources =
          ServiceDe<IServiceGestionRessourcesDeleve>(*this);
      for (const uint32_t partie : parties)
        ressources->EnleverLEleveDeLaPartieEntreLesDates(n, partie, 0, DateInfinie, false, true);
    }
  }
  EnTableau<IServiceRencontreDirect>(
      *this, LignesDuChamp<TXiRencontre, &TypeRencontre::NumeroEleve>(base, n),
      "IServiceRencontreDirect.SupprimerTableau");
  // The guardians' service lies above this one.
  RefuserSiLignes(
      LignesDuChamp<TXiRelationEleveResponsable, &TypeRelationEleveResponsable::NumeroEleve>(base,
                                                                                             n),
      "IServiceEleve.DetacherDeSesResponsables");
  (void)ASupprimerResponsablesIsoles;
  EnTableau<IServiceModificationRessource>(
      *this,
      LignesDeGenre<TXiModificationRessource, &TypeModificationRessource::NumeroRessource,
                    &TypeModificationRessource::GenreRessourceEx>(base, n, EleveEx),
      "IServiceModificationRessource.SupprimerTableau");
  EnTableau<IServicePublication>(
      *this,
      LignesDeGenre<TXiPublication, &TypePublication::NumeroRessource,
                    &TypePublication::GenreRessourceEx>(base, n, EleveEx),
      "IServicePublication.SupprimerTableau");
  for (const TypeGenreEspace espace :
       {TypeGenreEspace::Espace_Eleve, TypeGenreEspace::Mobile_Eleve})
    RefuserSiLignes(
        LignesDeGenre<TXiStatsUtilisateurInternet, &TypeStatsUtilisateurInternet::NumeroUtilisateur,
                      &TypeStatsUtilisateurInternet::Espace>(base, n, static_cast<uint8_t>(espace)),
        "IServiceStatsUtilisateurInternet.Supprimer");
  EnTableau<IServiceInternetReponseQuest>(
      *this,
      LignesDuChamp<TXiInternetReponseQuest, &TypeInternetReponseQuest::NumeroEleve>(base, n),
      "IServiceInternetReponseQuest.SupprimerTableau");
  RefuserSiLignes(
      LignesDuChamp<TXiRelationEleveService, &TypeRelationEleveService::NumeroEleve>(base, n),
      "IServiceRelationEleveService.Supprimer");
  EnTableau<IServiceAppreciation>(
      *this, LignesDuChamp<TXiAppreciation, &TypeAppreciation::NumeroEleve>(base, n),
      "IServiceAppreciation.SupprimerTableau");
  UnParUn<IServiceAppreciationAnnuelle>(
      *this,
      LignesDuChamp<TXiAppreciationAnnuelle, &TypeAppreciationAnnuelle::NumeroEleve>(base, n),
      "IServiceAppreciationAnnuelle.Supprimer");
  EnTableau<IServiceRelationPeriodeNotationEleve>(
      *this,
      LignesDuChamp<TXiRelationPeriodeNotationEleve,
                    &TypeRelationPeriodeNotationEleve::NumeroEleve>(base, n),
      "IServiceRelationPeriodeNotationEleve.SupprimerTableau");
  UnParUn<IServiceRelationEleveJeuCoefficient>(
      *this,
      LignesDuChamp<TXiRelationEleveJeuCoefficient, &TypeRelationEleveJeuCoefficient::NumeroEleve>(
          base, n),
      "IServiceRelationEleveJeuCoefficient.Supprimer");
  UnParUn<IServiceInfosBrevetEleve>(
      *this, LignesDuChamp<TXiInfosBrevetEleve, &TypeInfosBrevetEleve::NumeroEleve>(base, n),
      "IServiceInfosBrevetEleve.Supprimer");
  EnTableau<IServiceAbsenceEleve>(
      *this, LignesDuChamp<TXiAbsenceEleve, &TypeAbsenceEleve::NumeroEleve>(base, n),
      "IServiceAbsenceEleve.SupprimerTableau");
  EnTableau<IServiceAbsenceInternat>(
      *this, LignesDuChamp<TXiAbsenceInternat, &TypeAbsenceInternat::NumeroEleve>(base, n),
      "IServiceAbsenceInternat.SupprimerTableau");
  EnTableau<IServiceAbsenceRepas>(
      *this, LignesDuChamp<TXiAbsenceRepas, &TypeAbsenceRepas::NumeroEleve>(base, n),
      "IServiceAbsenceRepas.SupprimerTableau");
  EnTableau<IServiceCommunication>(
      *this, LignesDuChamp<TXiCommunication, &TypeCommunication::NumeroEleve>(base, n),
      "IServiceCommunication.SupprimerTableau");
  EnTableau<IServiceDispense>(*this,
                              LignesDuChamp<TXiDispense, &TypeDispense::NumeroEleve>(base, n),
                              "IServiceDispense.SupprimerTableau");
  EnTableau<IServiceDocJointEleve>(
      *this, LignesDuChamp<TXiDocJointEleve, &TypeDocJointEleve::NumeroEleve>(base, n),
      "IServiceDocJointEleve.SupprimerTableau");
  EnTableau<IServiceDossier>(*this, LignesDuChamp<TXiDossier, &TypeDossier::NumeroEleve>(base, n),
                             "IServiceDossier.SupprimerTableau");
  // The grades' and the quizzes' services lie above this one.
  RefuserSiLignes(LignesDuChamp<TXiNoteDEleve, &TypeNoteDEleve::NumeroEleve>(base, n),
                  "IServiceNoteDEleve.Supprimer");
  if (!APurge) {
    RefuserSiLignes(
        LignesDeGenre<TXiRelationExecutionQCMRepondant,
                      &TypeRelationExecutionQCMRepondant::NumeroRepondant,
                      &TypeRelationExecutionQCMRepondant::GenreRepondant>(base, n, GRQ_Eleve),
        "IServiceRelationExecutionQCMRepondant.SupprimerTableau");
    const std::vector<uint32_t> observations =
        LignesDuChamp<TXiObservationIndividuEleve, &TypeObservationIndividuEleve::NumeroEleve>(base,
                                                                                               n);
    if (!observations.empty())
      ServiceEtape<IServiceObservationIndividuEleve>(
          *this, "IServiceObservationIndividuEleve.SupprimerTableauObsProfEleve")
          ->SupprimerTableauObsProfEleve(observations, OOT_AnnulerSiErreur);
  }
  RefuserSiLignes(LignesDuChamp<TXiOrientationEleve, &TypeOrientationEleve::NumeroEleve>(base, n),
                  "IServiceOrientationEleve.Supprimer");
  EnTableau<IServicePassageInfirmerie>(
      *this, LignesDuChamp<TXiPassageInfirmerie, &TypePassageInfirmerie::NumeroEleve>(base, n),
      "IServicePassageInfirmerie.SupprimerTableau");
  const std::vector<uint32_t> accompagnes =
      LignesDuChamp<TXiPassageInfirmerie, &TypePassageInfirmerie::NumeroAccompagnateur>(base, n);
  if (!accompagnes.empty()) {
    const TRef<IServicePassageInfirmerie> passages = ServiceEtape<IServicePassageInfirmerie>(
        *this, "IServicePassageInfirmerie.ModifierAccompagnateur");
    for (const uint32_t passage : accompagnes) passages->ModifierAccompagnateur(passage, 0);
  }
  EnTableau<IServicePunition>(*this,
                              LignesDuChamp<TXiPunition, &TypePunition::NumeroEleve>(base, n),
                              "IServicePunition.SupprimerTableau");
  EnTableau<IServiceRetard>(*this, LignesDuChamp<TXiRetard, &TypeRetard::NumeroEleve>(base, n),
                            "IServiceRetard.SupprimerTableau");
  EnTableau<IServiceSanction>(*this,
                              LignesDuChamp<TXiSanction, &TypeSanction::NumeroEleve>(base, n),
                              "IServiceSanction.SupprimerTableau");
  EnTableau<IServiceStage>(*this, LignesDuChamp<TXiStage, &TypeStage::NumeroEleve>(base, n),
                           "IServiceStage.SupprimerTableau");
  EnTableau<IServiceInternetRelationActualitePublic>(
      *this,
      LignesDeGenre<TXiInternetRelationActualitePublic,
                    &TypeInternetRelationActualitePublic::NumeroPublic,
                    &TypeInternetRelationActualitePublic::GenrePublic>(base, n,
                                                                       InternetPublic_Eleve),
      "IServiceInternetRelationActualitePublic.SupprimerTableau");
  EnTableau<IServiceRelationEvaluationEleve>(
      *this,
      LignesDuChamp<TXiRelationEvaluationEleve, &TypeRelationEvaluationEleve::NumeroEleve>(base, n),
      "IServiceRelationEvaluationEleve.SupprimerTableau");
  const std::vector<uint32_t> piliers =
      LignesDuChamp<TXiRelationElevePilierDeCompetence,
                    &TypeRelationElevePilierDeCompetence::NumeroEleve>(base, n);
  if (!piliers.empty())
    ServiceEtape<IServiceRelationElevePilierDeCompetence>(
        *this, "IServiceRelationElevePilierDeCompetence.SupprimerTableau")
        ->SupprimerTableau(piliers, true, OOT_AnnulerSiErreur);
  // The sub-items' and the homework's services lie above this one.
  RefuserSiLignes(
      LignesDuChamp<TXiRelationEleveSousItem, &TypeRelationEleveSousItem::NumeroEleve>(base, n),
      "IServiceRelationEleveSousItem.SupprimerTableau");
  EnTableau<IServiceRelationMetaMatiereEleve>(
      *this,
      LignesDuChamp<TXiRelationMetaMatiereEleve, &TypeRelationMetaMatiereEleve::NumeroEleve>(base,
                                                                                             n),
      "IServiceRelationMetaMatiereEleve.SupprimerTableau");
  RefuserSiLignes(
      LignesDuChamp<TXiRelationTravailAFaireEleve, &TypeRelationTravailAFaireEleve::NumeroEleve>(
          base, n),
      "IServiceRelationTravailAFaireEleve.SupprimerTableau");
  if (!APurge) {
    EnTableau<IServiceMemoEleve>(*this,
                                 LignesDuChamp<TXiMemoEleve, &TypeMemoEleve::NumeroEleve>(base, n),
                                 "IServiceMemoEleve.SupprimerTableau");
    // The history rows move to a former pupil through the history service, which this server
    // does not have yet.
    RefuserSiLignes(LignesDeGenre<TXiHistorique, &TypeHistorique::NumeroEleve,
                                  &TypeHistorique::GenreEleveHistorique>(base, n, EH_Eleve),
                    "IServiceHistorique.ModifierNumeroEleve");
  }
  if (eleve.NumeroDossierMedical != 0)
    ServiceEtape<IServiceDossierMedical>(*this, "IServiceDossierMedical.Supprimer")
        ->Supprimer(eleve.NumeroDossierMedical);
  if (APurge) return;

  ServiceDe<IServiceLettreEnvoyee>(*this)->GererSuppressionCibleOuDestinataire(GI_Eleve, n);
  if (auto* sms = TableDeBaseSiPresente<TXiSMSEnvoye>(base)) {
    RefuserSiLignes(sms->NumerosDeDestinataire(n, GI_Eleve),
                    "IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire");
    RefuserSiLignes(sms->NumerosDeCible(n, GI_Eleve),
                    "IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire");
  }
  const std::vector<uint32_t> convocations =
      LignesDuChamp<TXiConvocationVieScolaire, &TypeConvocationVieScolaire::NumeroEleve>(base, n);
  if (!convocations.empty())
    ServiceEtape<IServiceConvocationVieScolaire>(
        *this, "IServiceConvocationVieScolaire.SupprimerTableauVS")
        ->SupprimerTableauVS(convocations, OOT_AnnulerSiErreur);
  if (auto* manuels = TableDeBaseSiPresente<TXiRelationIManuelProprietaire>(base))
    for (const uint32_t lien :
         LignesDeGenre<TXiRelationIManuelProprietaire,
                       &TypeRelationIManuelProprietaire::NumeroProprietaire,
                       &TypeRelationIManuelProprietaire::GenreProprietaire>(base, n, PIM_Eleve))
      manuels->Supprimer(lien);
  if (auto* bourses = TableDeBaseSiPresente<TXiRelationBourseEleve>(base))
    for (const uint32_t lien :
         LignesDuChamp<TXiRelationBourseEleve, &TypeRelationBourseEleve::NumeroEleve>(base, n)) {
      bourses->VerifierArticleExiste(lien, false);
      bourses->Supprimer(lien);
    }

  // Last of the steps that may refuse: the photo's file leaves the disk at once, and a rolled
  // back deletion would not bring it back.
  SupprimerPhoto(n);
  Eleves(base).Supprimer(n);
  auto& comptes = TableDeBase<TXiAuthentifiant>(base);
  const TRef<IServiceAuthentifiant> authentifiants = ServiceDe<IServiceAuthentifiant>(*this);
  for (const uint32_t compte :
       {eleve.NumeroAuthentifiant, eleve.NumeroAuthentifiantENT, eleve.NumeroAuthentifiantCAS})
    if (compte != 0) authentifiants->Supprimer(compte);
  if (eleve.NumeroAuthentifiantIManuel != 0 &&
      comptes.ArticleExiste(eleve.NumeroAuthentifiantIManuel))
    authentifiants->Supprimer(eleve.NumeroAuthentifiantIManuel);
  if (eleve.NumeroCoordonnees != 0 &&
      TableDeBase<TXiCoordonnees>(base).ArticleExiste(eleve.NumeroCoordonnees))
    ServiceDe<IServiceCoordonnees>(*this)->Supprimer(eleve.NumeroCoordonnees);
}

void TServiceEleve::Supprimer(uint32_t ANumeroEleve, bool ASupprimerResponsablesIsoles) {
  Eleves(Base()).VerifierArticleExiste(ANumeroEleve, false);
  EnTransaction([&]() -> TRef<IResultat> {
    SupprimerDonneesEleve(ANumeroEleve, ASupprimerResponsablesIsoles, false);
    return {};
  });
}

TRef<IResultat> TServiceEleve::SupprimerTableau(const std::vector<uint32_t>& ATableauEleves,
                                                bool ASupprimerResponsablesIsoles,
                                                TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&]() -> TRef<IResultat> {
    // The cancellations made to make room are recomputed once, when every pupil has gone.
    const TVerrouFairePlace verrou(Base());
    return SupprimerTableauService(
        ATableauEleves, AOption, Eleves(Base()),
        [&](uint32_t AEleve) { Supprimer(AEleve, ASupprimerResponsablesIsoles); }, false);
  });
}

TRef<IResultat> TServiceEleve::SupprimerTous(bool ASupprimerResponsablesIsoles,
                                             bool ALaisserDelegues,
                                             TypeOptionOperationTableau AOption) {
  std::vector<uint32_t> aSupprimer;
  std::vector<uint32_t> delegues;
  TXiEleve& eleves = Eleves(Base());
  for (const uint32_t numero : eleves.ListeNumeros())
    if (eleves.ArticleExiste(numero))
      (ALaisserDelegues && eleves.Donnees(numero).EstDelegue ? delegues : aSupprimer)
          .push_back(numero);
  TRef<IResultat> resultat;
  EnTransaction([&]() -> TRef<IResultat> {
    resultat = SupprimerTableau(aSupprimer, ASupprimerResponsablesIsoles, AOption);
    TRef<IResultat> purges = SupprimerTableauService(
        delegues, AOption, eleves,
        [&](uint32_t AEleve) {
          EnTransaction([&]() -> TRef<IResultat> {
            SupprimerDonneesEleve(AEleve, ASupprimerResponsablesIsoles, true);
            return {};
          });
        },
        false);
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

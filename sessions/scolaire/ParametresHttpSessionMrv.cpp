#include "sessions/scolaire/ParametresHttpSessionMrv.h"

#include <boost/json.hpp>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/InvocateurMultiple.h"
#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

namespace {

using TGenre = TypeGenreEspace;
using TTable = TypeTableUtilisateursEspace;

}  // namespace

bool TableUtilisateursDeLEspace(TGenre AGenre, TTable& ATable, int32_t& AForme) {
  switch (AGenre) {
    case TGenre::Espace_Professeur:
    case TGenre::Mobile_Professeur:
      ATable = TTable::Professeurs;
      AForme = 1;
      return true;
    case TGenre::Espace_Parent:
    case TGenre::Mobile_Parent:
      ATable = TTable::Responsables;
      AForme = 3;
      return true;
    case TGenre::Espace_Eleve:
    case TGenre::Mobile_Eleve:
      ATable = TTable::Eleves;
      AForme = 3;
      return true;
    case TGenre::Espace_Entreprise:
      ATable = TTable::MaitresDeStage;
      AForme = 18;
      return true;
    case TGenre::Espace_Academie:
      ATable = TTable::InspecteursPedagogiques;
      AForme = 4;
      return true;
    case TGenre::Espace_Etablissement:
      ATable = TTable::Personnels;
      AForme = 4;
      return true;
    default:
      return false;
  }
}

TParametresHttpSessionMrv::TParametresHttpSessionMrv(
    uint32_t ANumeroSession, TypeGenreEspace AGenreEspace,
    TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
    TypeEtatModeExclusifHttp AEtatModeExclusifHttp, std::string AChallenge, std::string ACleAES,
    TRef<ICryptageXml> ACryptageXml, std::unique_ptr<TPolling> APolling,
    const THorlogeSessions& AHorloge)
    : TParametresHttpSession(ANumeroSession, AEtatModeExclusifHttp, std::move(AChallenge),
                             std::move(ACleAES), std::move(ACryptageXml), std::move(APolling),
                             AHorloge),
      FGenreEspace(AGenreEspace),
      FGestionnaireEvenements(AGestionnaireEvenements) {}

TParametresHttpSessionMrv::~TParametresHttpSessionMrv() {
  Lier(false);
}

void TParametresHttpSessionMrv::Lier(bool AAbonner) {
  if (!FGestionnaireEvenements || FLie == AAbonner) return;
  auto invocateur = FGestionnaireEvenements->InvocateurDeMethode<void(THttpNotificationDonnes&)>();
  const auto methode = TPtrMethode<void(THttpNotificationDonnes&)>::template De<
      &TParametresHttpSessionMrv::SurNotificationDonnees>(this);
  if (AAbonner)
    invocateur->Abonner(methode);
  else
    invocateur->Desabonner(methode);
  FLie = AAbonner;
}

void TParametresHttpSessionMrv::SetAvecNotifications(bool AValeur) {
  TParametresHttpSession::SetAvecNotifications(AValeur);
  if (AValeur) Lier(true);
}

void TParametresHttpSessionMrv::SetAuthentifie(bool AValeur) {
  TParametresHttpSession::SetAuthentifie(AValeur);
  if (AValeur) Lier(true);
}

void TParametresHttpSessionMrv::Reinitialiser() {
  TParametresHttpSession::Reinitialiser();
  FAbonnements = {};
}

void TParametresHttpSessionMrv::MarquerDonneeEnvoyee(TypeHttpNotificationDonnes AType) {
  if (AType <= 7) FAbonnements.Inclure(AType);
  if (!FGestionnaireEvenements) return;
  THttpAbonnementNotificationDonnes evenement{AType};
  FGestionnaireEvenements->InvocateurDeMethode<void(THttpAbonnementNotificationDonnes&)>()
      ->GetInvocateur()(evenement);
}

bool TParametresHttpSessionMrv::DonneeEnvoyee(TypeHttpNotificationDonnes AType) const {
  return AType <= 7 && FAbonnements.Contient(AType);
}

void TParametresHttpSessionMrv::SurNotificationDonnees(THttpNotificationDonnes& AEvenement) {
  // A subscription is served once: the page subscribes again once it has read the new data.
  FAbonnements -= AEvenement.Types;
}

void TParametresHttpSessionMrv::AjouterInterface(std::type_index AClasse,
                                                 TRef<IInterface> AInterface) {
  if (FInterfaces.contains(AClasse)) throw EListError("Doublons non autorisés");
  FInterfaces.emplace(AClasse, std::move(AInterface));
}

void TParametresHttpSessionMrv::RetirerInterface(std::type_index AClasse) {
  FInterfaces.erase(AClasse);
}

TRef<IInterface> TParametresHttpSessionMrv::Interface(std::type_index AClasse) const {
  auto trouvee = FInterfaces.find(AClasse);
  return trouvee == FInterfaces.end() ? TRef<IInterface>() : trouvee->second;
}

std::string TParametresHttpSessionMrv::GetLibelleUtilisateur(IBaseScolaireEspaces* ABase) {
  if (FNumeroUtilisateur == 0) return {};
  TTable table{};
  int32_t forme = 0;
  if (!TableUtilisateursDeLEspace(FGenreEspace, table, forme)) {
    FLibelleUtilisateur = "Espace non trouvé";
    return FLibelleUtilisateur;
  }
  try {
    if (ABase) FLibelleUtilisateur = ABase->DescriptionArticle(table, FNumeroUtilisateur, forme);
  } catch (const std::exception&) {
    // The description stays as it was.
  }
  return FLibelleUtilisateur;
}

uint32_t TParametresHttpSessionMrv::GetNumeroProfesseur() {
  bool professeur = FGenreEspace == TypeGenreEspace::Espace_Professeur ||
                    FGenreEspace == TypeGenreEspace::Mobile_Professeur;
  return professeur ? FNumeroUtilisateur : 0;
}

void TParametresHttpSessionMrv::NotifierSSONathan(const std::string& AValeur, bool AErreur) {
  if (!FPolling) return;
  boost::json::object objet;
  if (AErreur)
    TJSONUtilitaire::SetString(&objet, "erreur", AValeur);
  else
    TJSONUtilitaire::SetStringBrute(&objet, "url", AValeur);
  FPolling->Notification("SSONathan", std::move(objet));
}

}  // namespace calvane

#include "application/administration/ClientDonneesPourAdministrationAS.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/reseau/Resolution.h"

namespace calvane {

namespace {

TQsClient& ClientExige(TQsClient* AClient) {
  if (!AClient) throw Exception("Erreur interne : Pas de client du serveur de données");
  return *AClient;
}

}  // namespace

TClientDonneesPourAdministrationAS::TClientDonneesPourAdministrationAS(
    TSourcesClientDonneesAS ASources)
    : FSources(std::move(ASources)), FClient(ClientExige(FSources.Client)) {}

TypeParametresConnexion TClientDonneesPourAdministrationAS::GetParametresConnexion() {
  TypeParametresConnexion parametres;
  parametres.AdresseIpServeur = FClient.Tcp().FAdresseDistant;
  parametres.PortTcpServeur = FClient.Tcp().FPortDistant;
  parametres.PortUdpServeur = FClient.Udp().GetPortDistant();
  parametres.PortUdpServeurDefaut = FClient.PremierPortDistantUdp();
  return parametres;
}

void TClientDonneesPourAdministrationAS::SetActifUDP(bool AActif) {
  if (AActif)
    FClient.Udp().Activer();
  else
    FClient.Udp().Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun);
}

void TClientDonneesPourAdministrationAS::SetActifTCP(bool AActif) {
  if (AActif)
    FClient.Tcp().Activer();
  else
    FClient.Tcp().Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun);
}

bool TClientDonneesPourAdministrationAS::GetServeursPresents(
    std::vector<TypeServeurPresent>& AServeurs) {
  AServeurs.clear();
  for (const TypeServeurIP* serveur : FClient.Udp().ServeursPresents()) {
    TypeServeurPresent present;
    present.Adresse = AnalyserAdresseIPv4(serveur->Adresse).value_or(0);
    present.IdentConnexion = serveur->IdentConnexion;
    present.PortTCPEcoute = serveur->PortTCPEcoute;
    present.Hote = serveur->Hote;
    present.GenreProduit = serveur->GenreProduit;
    present.NomFichier = serveur->NomFichier;
    present.IdentBase = serveur->IdentBase;
    present.VersionBase = serveur->VersionBase;
    present.StrVersion = serveur->StrVersion;
    present.VersionCompatible = serveur->VersionCompatible;
    present.CauseIncompatibilite = serveur->CauseIncompatibilite;
    AServeurs.push_back(std::move(present));
  }
  return true;
}

void TClientDonneesPourAdministrationAS::SetAdresseIpServeur(const std::string& AAdresse) {
  FClient.Tcp().FAdresseDistant = AAdresse;
}

void TClientDonneesPourAdministrationAS::SauverConnexion() {
  if (FSources.StockageConnexion) FSources.StockageConnexion->Ecrire();
}

bool TClientDonneesPourAdministrationAS::GetReconnexionAutomatique() {
  return FSources.InformationsMachine && FSources.InformationsMachine->GetSessionEtablie();
}

void TClientDonneesPourAdministrationAS::SetReconnexionAutomatique(bool AValeur) {
  if (FSources.InformationsMachine) FSources.InformationsMachine->SetSessionEtablie(AValeur);
}

std::string TClientDonneesPourAdministrationAS::GetNomBaseOuverte() {
  std::string nom;
  if (FSources.InfosBasePubliee) FSources.InfosBasePubliee->GetNom(nom);
  return nom;
}

std::string TClientDonneesPourAdministrationAS::GetIdentifiantBaseChargee() {
  const TRuzBase* base = BaseChargee();
  return base ? base->GetIdentifiant() : std::string();
}

}  // namespace calvane

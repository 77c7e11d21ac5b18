#include "application/administration/ServiceASConnexionServeurSecondaire.h"

#include "application/administration/ServicesAdministrationApplicatif.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSConnexionTcpEnCours{
    "ServiceASConnexionServeurSecondaire_SConnexionTcpEnCours", 74000,
    "Connexion Tcp au Serveur en cours"};

}  // namespace

void EnregistrerChainesServiceASConnexionServeurSecondaire() {
  static constexpr TChaineRessource kChaines[] = {kSConnexionTcpEnCours};
  DeclarerChainesRessources(kChaines);
}

TServiceASConnexionServeurSecondaire::TServiceASConnexionServeurSecondaire(
    TListeProxiesServicesInvocables& AListe, TRef<IClientDonneesAdministrationAS> AClient,
    TRef<IParametresConnexionServiceNTClient> AParametres)
    : TServiceInvocable(AListe), FClient(std::move(AClient)), FParametres(std::move(AParametres)) {}

void TServiceASConnexionServeurSecondaire::DeclarerProxies() {
  RecenserInterface<IServiceASConnexionServeurSecondaire>(false, KMasqueClientsAdministration);
}

IClientDonneesAdministrationAS& TServiceASConnexionServeurSecondaire::Client() {
  if (!FClient) throw Exception("Erreur interne : Pas de client du serveur de données");
  return *FClient;
}

TypeParametresConnexion TServiceASConnexionServeurSecondaire::GetParametresConnexion() {
  return Client().GetParametresConnexion();
}

TypeInfosEtatConnexionServeur TServiceASConnexionServeurSecondaire::GetInfosEtatConnexionServeur() {
  IClientDonneesAdministrationAS& client = Client();
  TypeInfosEtatConnexionServeur infos;
  infos.ActifUDP = client.GetActifUDP();
  infos.ActifTCP = client.GetActifTCP();
  infos.Connecte = client.GetConnecte();
  infos.ReconnexionAutomatique = client.GetReconnexionAutomatique();
  infos.NomBaseOuverte = client.GetNomBaseOuverte();
  infos.BaseChargee = client.GetBaseChargee();
  infos.IdentifiantBaseChargee = client.GetIdentifiantBaseChargee();
  if (infos.ActifUDP && client.GetServeursPresents(infos.ServeursPresents)) {
    for (TypeServeurPresent& serveur : infos.ServeursPresents) {
      serveur.ClientsConsult = 0;
      serveur.ClientsModifs = 0;
    }
  } else {
    infos.ServeursPresents.clear();
  }
  return infos;
}

void TServiceASConnexionServeurSecondaire::SetAdresseIpServeur(const std::string& AAdresseIp) {
  Client().SetAdresseIpServeur(AAdresseIp);
  if (FParametres) FParametres->SetAdresse(AAdresseIp);
}

void TServiceASConnexionServeurSecondaire::SetPortTcpServeur(const std::string& APortTcp) {
  Client().SetPortTcpServeur(APortTcp);
  if (FParametres) FParametres->SetPort(APortTcp);
}

void TServiceASConnexionServeurSecondaire::SetPortUdpServeur(const std::string& APortUdp) {
  IClientDonneesAdministrationAS& client = Client();
  client.SetPortUdpServeur(APortUdp);
  client.SauverConnexion();
}

void TServiceASConnexionServeurSecondaire::LancerRechercheServeurs() {
  IClientDonneesAdministrationAS& client = Client();
  if (client.GetActifTCP()) throw Exception(ChaineRessource(kSConnexionTcpEnCours));
  if (!client.GetActifUDP()) client.SetActifUDP(true);
}

void TServiceASConnexionServeurSecondaire::StopperRechercheServeurs() {
  IClientDonneesAdministrationAS& client = Client();
  if (client.GetActifUDP()) client.SetActifUDP(false);
}

void TServiceASConnexionServeurSecondaire::SeConnecterAuServeur(
    const TypeMotDePasseChiffre& AMotDePasse) {
  IClientDonneesAdministrationAS& client = Client();
  client.SetReconnexionAutomatique(false);
  if (client.GetActifTCP()) return;
  StopperRechercheServeurs();
  if (FParametres) FParametres->SetMotDePasse(AMotDePasse);
  client.SetActifTCP(true);
}

void TServiceASConnexionServeurSecondaire::SeDeconnecterDuServeur() {
  IClientDonneesAdministrationAS& client = Client();
  client.SetReconnexionAutomatique(false);
  client.SetActifTCP(false);
}

}  // namespace calvane

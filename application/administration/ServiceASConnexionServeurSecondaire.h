#pragma once

#include "foundation/invocation/ServiceInvocable.h"
#include "http/console/I_ComposantsServeurConsole.h"
#include "shared/administration/I_ServiceASConnexionServeurSecondaire.h"

namespace calvane {

// What the connection service reaches of the data-client module, the state machine and the
// published-base information.
struct IClientDonneesAdministrationAS : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{7E52B0C9-1A34-4F8D-9C67-D3B2E5A08F14}");
  // The client's current address, TCP port, discovery port and default discovery port.
  virtual TypeParametresConnexion GetParametresConnexion() = 0;
  virtual bool GetActifUDP() = 0;
  virtual bool GetActifTCP() = 0;
  // Switching a transport off gives the cause MDA_Aucun.
  virtual void SetActifUDP(bool AActif) = 0;
  virtual void SetActifTCP(bool AActif) = 0;
  virtual bool GetConnecte() = 0;
  // False when the client has no table of the servers present.
  virtual bool GetServeursPresents(std::vector<TypeServeurPresent>& AServeurs) = 0;
  virtual void SetAdresseIpServeur(const std::string& AAdresse) = 0;
  virtual void SetPortTcpServeur(const std::string& APort) = 0;
  virtual void SetPortUdpServeur(const std::string& APort) = 0;
  // Saves the whole connection through the connection-parameter storage.
  virtual void SauverConnexion() = 0;
  virtual bool GetReconnexionAutomatique() = 0;
  virtual void SetReconnexionAutomatique(bool AValeur) = 0;
  virtual std::string GetNomBaseOuverte() = 0;
  virtual bool GetBaseChargee() = 0;
  virtual std::string GetIdentifiantBaseChargee() = 0;
};

// The server's connection to the data server for the administration program. Main thread.
class TServiceASConnexionServeurSecondaire : public TServiceInvocable,
                                             public virtual IServiceASConnexionServeurSecondaire {
  CALVANE_CLASSE(TServiceASConnexionServeurSecondaire, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceASConnexionServeurSecondaire)

 public:
  TServiceASConnexionServeurSecondaire(TListeProxiesServicesInvocables& AListe,
                                       TRef<IClientDonneesAdministrationAS> AClient,
                                       TRef<IParametresConnexionServiceNTClient> AParametres);

  TypeParametresConnexion GetParametresConnexion() override;
  TypeInfosEtatConnexionServeur GetInfosEtatConnexionServeur() override;
  void InitialiserParametres() override {}
  void SetAdresseIpServeur(const std::string& AAdresseIp) override;
  void SetPortTcpServeur(const std::string& APortTcp) override;
  void SetPortUdpServeur(const std::string& APortUdp) override;
  void LancerRechercheServeurs() override;
  void StopperRechercheServeurs() override;
  void SeConnecterAuServeur(const TypeMotDePasseChiffre& AMotDePasse) override;
  void SeDeconnecterDuServeur() override;

 protected:
  void DeclarerProxies() override;

 private:
  IClientDonneesAdministrationAS& Client();

  TRef<IClientDonneesAdministrationAS> FClient;
  TRef<IParametresConnexionServiceNTClient> FParametres;
};

// The service's texts; the wire table is registered by the shared declaration.
void EnregistrerChainesServiceASConnexionServeurSecondaire();

}  // namespace calvane

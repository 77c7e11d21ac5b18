#pragma once

#include <functional>

#include "application/administration/ServiceASConnexionServeurSecondaire.h"
#include "application/connexion/ImplInfosBasePublieeServeur.h"
#include "application/connexion/ImplInformationsMachineAEtats.h"
#include "application/connexion/StockageParametresConnexionClient.h"
#include "foundation/basestockee/RuzBase.h"

namespace calvane {

// What the administration's connection service reads and drives of the server's link to the
// data server. Every source but the client may be missing.
struct TSourcesClientDonneesAS {
  TQsClient* Client = nullptr;
  TRef<IInformationsMachineAEtats> InformationsMachine;
  TRef<IInfosBasePublieeServeur> InfosBasePubliee;
  TRef<TStockageParametresConnexionClient> StockageConnexion;
  // The school base that the server has loaded, or null.
  std::function<TRuzBase*()> BaseChargee;
};

// The data client, the connection machine's information and the published base as the
// administration's connection service sees them. Main thread.
class TClientDonneesPourAdministrationAS : public TObjetInterfacable,
                                           public virtual IClientDonneesAdministrationAS {
  CALVANE_CLASSE(TClientDonneesPourAdministrationAS, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IClientDonneesAdministrationAS)

 public:
  explicit TClientDonneesPourAdministrationAS(TSourcesClientDonneesAS ASources);

  TypeParametresConnexion GetParametresConnexion() override;
  bool GetActifUDP() override { return FClient.UdpActif(); }
  bool GetActifTCP() override { return FClient.TcpActif(); }
  void SetActifUDP(bool AActif) override;
  void SetActifTCP(bool AActif) override;
  bool GetConnecte() override { return FClient.Connecte(); }
  bool GetServeursPresents(std::vector<TypeServeurPresent>& AServeurs) override;
  void SetAdresseIpServeur(const std::string& AAdresse) override;
  void SetPortTcpServeur(const std::string& APort) override { FClient.SetPortDistantTcp(APort); }
  void SetPortUdpServeur(const std::string& APort) override { FClient.SetPortDistantUdp(APort); }
  void SauverConnexion() override;
  // The direct-mode record of the connection machine: while it is set, the machine takes a
  // lost link up again by itself.
  bool GetReconnexionAutomatique() override;
  void SetReconnexionAutomatique(bool AValeur) override;
  std::string GetNomBaseOuverte() override;
  bool GetBaseChargee() override { return BaseChargee() != nullptr; }
  std::string GetIdentifiantBaseChargee() override;

 private:
  TRuzBase* BaseChargee() const { return FSources.BaseChargee ? FSources.BaseChargee() : nullptr; }

  TSourcesClientDonneesAS FSources;
  TQsClient& FClient;
};

}  // namespace calvane

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/administration/ClientDonneesPourAdministrationAS.h"
#include "application/administration/ClientMajPourAdministrationAS.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "http/tests/PersistanceMemoire.h"

namespace calvane {
namespace {

// The server's data client as the module sets it up, and the administration's view of it.
class ClientDonneesPourAdministration : public testing::Test {
 protected:
  ClientDonneesPourAdministration() {
    FClient->SetPortDistantUdp("55000");
    FClient->SetPortDistantTcp("49200");
  }
  TRef<TClientDonneesPourAdministrationAS> Adaptateur(TSourcesClientDonneesAS ASources = {}) {
    ASources.Client = FClient.get();
    return Creer<TClientDonneesPourAdministrationAS>(std::move(ASources));
  }
  TRef<TQsClientDonnees> FClient = Creer<TQsClientDonnees>();
};

TEST_F(ClientDonneesPourAdministration, ParametersAreTheClientsCurrentOnesWithTheFirstUdpPort) {
  TRef<TClientDonneesPourAdministrationAS> client = Adaptateur();
  client->SetAdresseIpServeur("10.1.2.3");
  client->SetPortTcpServeur("49300");
  client->SetPortUdpServeur("55100");
  const TypeParametresConnexion parametres = client->GetParametresConnexion();
  EXPECT_EQ(parametres.AdresseIpServeur, "10.1.2.3");
  EXPECT_EQ(parametres.PortTcpServeur, "49300");
  EXPECT_EQ(parametres.PortUdpServeur, "55100");
  EXPECT_EQ(parametres.PortUdpServeurDefaut, "55000");
  EXPECT_EQ(FClient->Tcp().FAdresseDistant, "10.1.2.3");
}

TEST_F(ClientDonneesPourAdministration, SavingTheConnectionStoresTheNewDiscoveryPort) {
  TRef<TPersistanceMemoire> persistance = Creer<TPersistanceMemoire>();
  TSourcesClientDonneesAS sources;
  sources.StockageConnexion =
      Creer<TStockageParametresConnexionClient>(persistance, FClient.get(), std::string());
  TRef<TClientDonneesPourAdministrationAS> client = Adaptateur(std::move(sources));
  client->SetPortUdpServeur("55100");
  client->SauverConnexion();
  EXPECT_EQ(persistance->Document.ElementDocument()
                .SelectionnerNoeud("PARAMETRESCONNEXIONCLIENT/PORTUDPSERVEUR")
                .Texte(),
            "55100");
  EXPECT_GE(persistance->Sauvegardes, 1);

  // The next start reads it back into its client.
  TRef<TQsClientDonnees> suivant = Creer<TQsClientDonnees>();
  suivant->SetPortDistantUdp("55000");
  Creer<TStockageParametresConnexionClient>(persistance, suivant.get(), std::string());
  EXPECT_EQ(suivant->Udp().GetPortDistant(), "55100");
}

TEST_F(ClientDonneesPourAdministration, AutomaticReconnectionIsTheMachinesDirectMode) {
  TRef<TInformationsMachineAEtats> informations = Creer<TInformationsMachineAEtats>();
  informations->SetSessionEtablie(true);
  TSourcesClientDonneesAS sources;
  sources.InformationsMachine = informations;
  TRef<TClientDonneesPourAdministrationAS> client = Adaptateur(std::move(sources));
  EXPECT_TRUE(client->GetReconnexionAutomatique());
  client->SetReconnexionAutomatique(false);
  EXPECT_FALSE(informations->GetSessionEtablie());
  EXPECT_FALSE(client->GetReconnexionAutomatique());
}

TEST_F(ClientDonneesPourAdministration, TheLoadedBaseGivesItsIdentifierAndThePublishedOneItsName) {
  TGestionnaireInvocateursMultiples multicast;
  TRef<TImplInfosBasePublieeServeur> publiee = Creer<TImplInfosBasePublieeServeur>(multicast);
  publiee->SetNom("College.ruz");
  TRef<TRuzBase> base;
  TSourcesClientDonneesAS sources;
  sources.InfosBasePubliee = publiee;
  sources.BaseChargee = [&base] { return base.get(); };
  TRef<TClientDonneesPourAdministrationAS> client = Adaptateur(std::move(sources));

  EXPECT_EQ(client->GetNomBaseOuverte(), "College.ruz");
  EXPECT_FALSE(client->GetBaseChargee());
  EXPECT_EQ(client->GetIdentifiantBaseChargee(), "");

  base = Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0, 0});
  base->DonnerEnteteLue("{6F1C2B3A-0000-4000-8000-0000000000AB}", 0, 0);
  EXPECT_TRUE(client->GetBaseChargee());
  EXPECT_EQ(client->GetIdentifiantBaseChargee(), "{6F1C2B3A-0000-4000-8000-0000000000AB}");
}

TEST_F(ClientDonneesPourAdministration, NothingIsSearchedOrConnectedBeforeActivation) {
  TRef<TClientDonneesPourAdministrationAS> client = Adaptateur();
  EXPECT_FALSE(client->GetActifUDP());
  EXPECT_FALSE(client->GetActifTCP());
  EXPECT_FALSE(client->GetConnecte());
  std::vector<TypeServeurPresent> serveurs(1);
  EXPECT_TRUE(client->GetServeursPresents(serveurs));
  EXPECT_TRUE(serveurs.empty());
}

TEST(ClientDonneesPourAdministrationSansClient, IsRefusedAtCreation) {
  EXPECT_THROW(Creer<TClientDonneesPourAdministrationAS>(TSourcesClientDonneesAS{}), Exception);
}

// The low-level update client, recording what the administration asks of it.
class TClientBasNiveauSvcMajEssai : public TObjetInterfacable,
                                    public virtual IClientBasNiveauSvcMaj {
  CALVANE_INTERFACES(TObjetInterfacable, IClientBasNiveauSvcMaj)

 public:
  TRef<IInformationApplication> GetInformationApplication() override { return {}; }
  TypeParamClientSvcMaj GetParam() override { return FParam; }
  void SetParam(const TypeParamClientSvcMaj& AParam) override { FParam = AParam; }
  bool EstConnecte() override { return true; }
  bool EstLancePourMaj() override { return false; }
  TypeVersion GetMeilleureVersion() override { return FMeilleure; }
  void SetMeilleureVersion(const TypeVersion& AVersion) override { FMeilleure = AVersion; }
  TypeVersion ChercherDerniereVersion(bool AForcer) override {
    FTrace.push_back(AForcer ? "Chercher forcé" : "Chercher");
    return TypeVersion{15, 0, 2};
  }
  bool VersionDisponible(const TypeVersion& AVersion) override {
    return AVersion == TypeVersion{15, 0, 2};
  }
  void TelechargerVersion(const TypeVersion& AVersion) override {
    FTrace.push_back("Telecharger " + AVersion.EnChaine());
  }
  int32_t NombreAutresClientsDeMemeExecutable() override { return 3; }
  void InstallerVersion(const TypeVersion& AVersion) override {
    FTrace.push_back("Installer " + AVersion.EnChaine());
  }
  bool ServiceTelechargementAccessible() override { return true; }
  bool DroitDEcrireDans(const std::string& AChemin) override { return AChemin == "/srv"; }
  std::string GetJournal(const std::string& ACategories, int32_t AIndice) override {
    return ACategories + "#" + std::to_string(AIndice);
  }
  bool InstallerVersionAEchoue(const TypeVersion&, int32_t) override { return false; }
  void Demarrer() override { FTrace.push_back("Demarrer"); }
  void Connecter() override { FTrace.push_back("Connecter"); }
  void AttendreConnexionServiceMaj() override { FTrace.push_back("Attendre"); }
  void Abonner(const TRef<IAbonneClientBasNiveauSvcMaj>&) override {}
  void Desabonner(const TRef<IAbonneClientBasNiveauSvcMaj>&) override {}

  TypeParamClientSvcMaj FParam;
  TypeVersion FMeilleure{14, 0, 1};
  std::vector<std::string> FTrace;
};

TEST(ClientMajPourAdministration, EveryOperationReachesTheServersOwnUpdateClient) {
  TRef<TClientBasNiveauSvcMajEssai> bas = Creer<TClientBasNiveauSvcMajEssai>();
  TRef<TClientMajPourAdministrationAS> client = Creer<TClientMajPourAdministrationAS>(bas);

  TypeParamClientSvcMaj param;
  param.HeureMaj = 90;
  client->SetParam(param);
  client->SetMeilleureVersion(TypeVersion{14, 0, 7});
  TypeParamClientSvcMaj lu;
  bool connecte = false;
  TypeVersion meilleure;
  client->GetInformations(lu, connecte, meilleure);
  EXPECT_EQ(lu.HeureMaj, 90);
  EXPECT_TRUE(connecte);
  EXPECT_EQ(meilleure, (TypeVersion{14, 0, 7}));

  TypeVersion derniere;
  client->ChercherDerniereVersionEx(true, derniere);
  EXPECT_EQ(derniere, (TypeVersion{15, 0, 2}));
  EXPECT_TRUE(client->VersionDisponible(derniere));
  client->TelechargerVersion(derniere);
  client->InstallerVersion(derniere);
  EXPECT_EQ(client->NombreAutresClientsDeMemeExecutable(), 3);
  EXPECT_TRUE(client->DroitDEcrireDans("/srv"));
  EXPECT_FALSE(client->DroitDEcrireDans("/tmp"));
  EXPECT_EQ(client->GetJournal("MAJ", 2), "MAJ#2");
  client->Demarrer();
  client->AttendreConnexionServiceMaj();
  EXPECT_EQ(bas->FTrace, (std::vector<std::string>{"Chercher forcé", "Telecharger 15.0.2",
                                                   "Installer 15.0.2", "Demarrer", "Attendre"}));
}

}  // namespace
}  // namespace calvane

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "application/connexion/ModuleClientDonneesServeurHttpCVL.h"
#include "application/journaux/I_AdminJournalEvenement.h"
#include "shared/maj/I_ClientSvcMaj.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"

namespace calvane {
namespace {

class TJournalAdminEssai : public TObjetInterfacable, public virtual IAdminJournalEvenement {
  CALVANE_CLASSE(TJournalAdminEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAdminJournalEvenement)

 public:
  void AjouterEvenement(const std::string& ACategorie, int32_t AStatut,
                        const std::string& AMessage) override {
    FVus.push_back(ACategorie + " " + std::to_string(AStatut) + " " + AMessage);
  }
  void AjouterEvenementObjet(const std::string&, int32_t, TRef<IInterface>) override {}
  std::string GetJournalXml(const std::vector<std::string>&, int32_t) override { return {}; }
  std::optional<TDocumentXml> GetJournal(const std::vector<std::string>&, int32_t) override {
    return std::nullopt;
  }
  std::string MarquerTexte(const std::string& ATexte) override { return ATexte; }
  std::vector<std::string> FVus;
};

TEST(ModuleClientDonneesServeurHttp, RefusedLoginIsJournalledForTheAdministrator) {
  TBouclePrincipale boucle;
  TServicesApplication::Installer(&boucle);
  TRef<TJournalAdminEssai> journal = Creer<TJournalAdminEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IAdminJournalEvenement>(
      TRef<IAdminJournalEvenement>(journal.get()));
  {
    auto module = CreerPossede<TModuleClientDonneesServeurHttpCVL>(
        false, TRef<IGestionMessagesEvenementsReseau>(), TypeGenreProcess::GP_ServeurHttp);
    EXPECT_EQ(TModuleClientDonneesCVL::Courant(), module.get());
    module->SurReponseLogin({0, 0, 0, 0, TypeStatutConnection::NonAutorise,
                             TypeResultatReponseLogin::UtilisateurDejaLogue});
    int code = 10061;
    module->SurErreurSocket(code, TypeEvenementErreurSocket::EES_Resolution);
    EXPECT_EQ(code, 0);
  }
  EXPECT_EQ(TModuleClientDonneesCVL::Courant(), nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID);
  TServicesApplication::Installer(nullptr);
  EXPECT_EQ(journal->FVus,
            (std::vector<std::string>{
                "HIST 2  - Le superviseur est déjà connecté sur un autre poste.",
                "HIST 2 Connexion impossible - Adresse de connexion inconnue (erreur n° "
                "10061).\r\nVérifiez :\r\n- les paramètres saisis."}));
}

// The update client as the data module sees it: what it was asked to install.
class TClientSvcMajSecondaireEssai : public TObjetInterfacable,
                                     public virtual IClientSvcMajSecondaire {
  CALVANE_CLASSE(TClientSvcMajSecondaireEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ISourceJournalEvenements, IClientSvcMaj,
                     IClientSvcMajSecondaire)

 public:
  TDocumentXml GetJournalEvenements(const std::string&, int32_t) override {
    return TDocumentXml::Charger("<J/>");
  }
  bool EstConnecte() override { return true; }
  bool ServiceTelechargementAccessible() override { return true; }
  TypeParamClientSvcMaj GetParam() override { return {}; }
  void SetParam(const TypeParamClientSvcMaj&) override {}
  TRef<IInformationApplication> GetInformationApplication() override { return {}; }
  TypeVersion GetMeilleureVersion() override { return {}; }
  void Demarrer() override {}
  void Connecter() override {}
  void MettreAJourSelonOptions() override {}
  bool InstallerVersionServeur(const TypeVersion& AVersion, bool ASiDejaTelechargee,
                               bool AAutomatique) override {
    FAppels.push_back(AVersion.EnChaine() +
                      (ASiDejaTelechargee ? " telechargee" : " a telecharger") +
                      (AAutomatique ? " auto" : ""));
    if (FPendant) FPendant();
    return FReponse;
  }

  std::vector<std::string> FAppels;
  bool FReponse = false;
  std::function<void()> FPendant;
};

class ModuleClientDonneesServeurHttpMaj : public testing::Test {
 protected:
  ModuleClientDonneesServeurHttpMaj() {
    TServicesApplication::Installer(&FBoucle);
    TSingletonDictionnaireExtensions::Ajouter<IInformationApplication>(
        CreerInformationApplicationServeurHttp(TypeVersion{24, 0, 5, 17}));
  }
  ~ModuleClientDonneesServeurHttpMaj() override {
    FModule.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IClientSvcMaj::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TServicesApplication::Installer(nullptr);
  }

  TBouclePrincipale FBoucle;
  std::unique_ptr<TModuleClientDonneesServeurHttpCVL> FModule =
      CreerPossede<TModuleClientDonneesServeurHttpCVL>(
          false, TRef<IGestionMessagesEvenementsReseau>(), TypeGenreProcess::GP_ServeurHttp);
};

// The server compares the data server at three numbers and accepts products 0 and CALVANE.
TEST_F(ModuleClientDonneesServeurHttpMaj, TheDataServerIsComparedAtThreeNumbers) {
  using C = TypeCompatibiliteApplications;
  const TypeVersion programme = TQsClient::VersionApplication();
  ASSERT_EQ(programme.Numeros.size(), 4u);
  TypeVersion quatriemePlusRecent = programme;
  ++quatriemePlusRecent.Numeros[3];
  TypeVersion troisiemePlusRecent = programme;
  ++troisiemePlusRecent.Numeros[2];
  struct TCas {
    TypeVersion Version;
    TypeProduitQuelmSorbalint Produit;
    C Resultat;
  };
  const TCas cas[] = {
      {programme, PQS_CALVANE, C::CA_MiseAJourInutile},
      {programme, PQS_NONASSIGNE, C::CA_MiseAJourInutile},
      // At four numbers this one would oblige an update.
      {quatriemePlusRecent, PQS_CALVANE, C::CA_MiseAJourPossible},
      {troisiemePlusRecent, PQS_CALVANE, C::CA_MiseAJourObligatoire},
      {programme, PQS_ZAV, C::CA_ApplicationsIncompatibles},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Version.EnChaine() + " produit " + std::to_string(c.Produit));
    TEnvoiHostServeur host;
    host.FVersion = c.Version;
    host.FGenreProduit = c.Produit;
    host.FPaysDeDistribution = TypePaysDistribution::FRANCE;
    TypeModeDeconnexionApplicatif cause = TypeModeDeconnexionApplicatif::MDA_Aucun;
    EXPECT_EQ(FModule->SurVerifierCompatibilite(host, cause), c.Resultat);
  }
}

// The announced version goes to the update client, already downloaded when the versions are
// compatible (levels 0, 1 and 3); its answer is the event's.
TEST_F(ModuleClientDonneesServeurHttpMaj, AnAnnouncedVersionIsHandedToTheUpdateClient) {
  TEnvoiHostServeur host;
  host.FVersion = TypeVersion{24, 0, 6, 1};
  TEvenementMettreAJour sansClient{host, TypeCompatibiliteApplications::CA_MiseAJourObligatoire,
                                   true};
  FModule->SurMettreAJour(sansClient);
  EXPECT_FALSE(sansClient.AMiseAJourReussie) << "no update client";

  TRef<TClientSvcMajSecondaireEssai> client = Creer<TClientSvcMajSecondaireEssai>();
  TSingletonDictionnaireExtensions::AjouterExtensions(
      {IClientSvcMaj::IID, IClientSvcMajSecondaire::IID}, Interroger<IInterface>(client));
  struct TCas {
    TypeCompatibiliteApplications Niveau;
    bool Reponse;
    const char* Appel;
  };
  using C = TypeCompatibiliteApplications;
  const TCas cas[] = {
      {C::CA_MiseAJourInutile, false, "24.0.6.1 telechargee auto"},
      {C::CA_MiseAJourPossible, true, "24.0.6.1 telechargee auto"},
      {C::CA_MiseAJourObligatoire, true, "24.0.6.1 a telecharger auto"},
      {C::CA_VersionsCompatibles, false, "24.0.6.1 telechargee auto"},
      {C::CA_VersionsIncompatibles, false, "24.0.6.1 a telecharger auto"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Niveau));
    client->FAppels.clear();
    client->FReponse = c.Reponse;
    TEvenementMettreAJour evenement{host, c.Niveau, !c.Reponse};
    FModule->SurMettreAJour(evenement);
    EXPECT_EQ(evenement.AMiseAJourReussie, c.Reponse);
    EXPECT_EQ(client->FAppels, std::vector<std::string>{c.Appel});
  }

  // An announcement while one is handled installs nothing and answers false.
  client->FAppels.clear();
  client->FReponse = true;
  bool interieure = true;
  bool dejaImbrique = false;
  client->FPendant = [&] {
    if (dejaImbrique) return;
    dejaImbrique = true;
    TEvenementMettreAJour imbrique{host, C::CA_MiseAJourObligatoire, true};
    FModule->SurMettreAJour(imbrique);
    interieure = imbrique.AMiseAJourReussie;
  };
  TEvenementMettreAJour evenement{host, C::CA_MiseAJourObligatoire, false};
  FModule->SurMettreAJour(evenement);
  EXPECT_TRUE(evenement.AMiseAJourReussie);
  EXPECT_FALSE(interieure);
  EXPECT_EQ(client->FAppels.size(), 1u);
}

}  // namespace
}  // namespace calvane

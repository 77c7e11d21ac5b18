#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/connexion/ModuleClientDonneesServeurHttpCVL.h"
#include "application/journaux/I_AdminJournalEvenement.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/application/ServicesApplication.h"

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

}  // namespace
}  // namespace calvane

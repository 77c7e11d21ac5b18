#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "admin/serveurs/GestionServeursAdministres.h"
#include "admin/tests/MessagesEnregistres.h"
#include "admin/tests/PatiencesEnregistrees.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "shared/tests/communication/CanalEssai.h"

namespace calvane {
namespace {

const TypeVersion KVersionAjout{24, 0, 5, 17};

class AjoutServeur : public ::testing::Test {
 protected:
  AjoutServeur() {
    setenv("CALVANE_DOSSIER_DONNEES_PROGRAMME", (FEnv.Dossier() + "/donnees").c_str(), 1);
    FPile->Empiler(TRef<IGestionMessageSimple>(FMessages.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       TRef<IInterface>(FPile.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IInstanciateurProgression::IID,
                                                       TRef<IInterface>(FPatiences.get()));
  }
  ~AjoutServeur() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurProgression::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    unsetenv("CALVANE_DOSSIER_DONNEES_PROGRAMME");
  }

  // A list holding one server of the program's version whose executable is AExecutable.
  std::unique_ptr<TGestionServeursAdministres> Serveurs(const std::string& AExecutable) {
    const TRef<IInformationApplication> information =
        Creer<TInformationApplicationCV>(KVersionAjout, GA_ADMINSERVEURHTTP);
    TypeVersion ancienne;
    OuvrirListeServeursAdministres(*information)
        ->AjouterInfosServeur(
            {"", "ServeurA", "", "ServeurA", AExecutable, KVersionAjout, "ServeurA"}, ancienne);
    auto serveurs = std::make_unique<TGestionServeursAdministres>(
        OuvrirListeServeursAdministres(*information), KVersionAjout,
        [](const std::string& ANomTube, const std::string& AGUID) {
          return std::make_unique<TGestionServeurAdministreServeurHttpCalvane>(ANomTube, AGUID,
                                                                               nullptr);
        },
        2147483647);
    serveurs->SetServicesSysteme(
        {[](const std::string&) { return false; },
         [this](const TypeParamConfigAdminWindows& AParam) { FLancements.push_back(AParam); }});
    // Each look at the clock moves it on by 8 s: the wait gives up after two rounds.
    serveurs->SetHorlogeAjout([this] {
      FPatienceVueAuxTops.push_back(!FPatiences->FPatiences.empty() &&
                                    FPatiences->FPatiences.back()->FVisible);
      return FMaintenant += 8000;
    });
    serveurs->Charger();
    return serveurs;
  }

  TEnvironnementCanal FEnv;
  uint32_t FMaintenant = 0;
  // At each look at the clock, whether a wait window was shown.
  std::vector<bool> FPatienceVueAuxTops;
  const TRef<TInstanciateurPatienceEnregistree> FPatiences =
      Creer<TInstanciateurPatienceEnregistree>();
  std::vector<TypeParamConfigAdminWindows> FLancements;
  const TRef<TMessagesEnregistres> FMessages = Creer<TMessagesEnregistres>();
  const TRef<TPileGestionMessageSimple> FPile = Creer<TPileGestionMessageSimple>();
};

TEST_F(AjoutServeur, ANewServiceIsInstalledAndStartedSilentlyFromAListedExecutable) {
  auto serveurs = Serveurs(CALVANE_PROGRAMME_ADMIN);
  serveurs->AjouterServeur();
  EXPECT_TRUE(FMessages->FMessages.empty());
  ASSERT_EQ(FLancements.size(), 1u);
  const TypeParamConfigAdminWindows& requete = FLancements[0];
  EXPECT_EQ(requete.Titre, "Gestion des services Windows");
  EXPECT_TRUE(requete.ModeSilencieux);
  EXPECT_TRUE(requete.Affichages.Vide());
  EXPECT_EQ(requete.ServiceWindows.Action, GASW_CreationDemarrage);
  EXPECT_EQ(requete.ServiceWindows.Executable, CALVANE_PROGRAMME_ADMIN);
  // The new server has an execution context of its own, named by a new identifier.
  EXPECT_NE(requete.ServiceWindows.LigneDeCommande.find("-Serveur \"{"), std::string::npos)
      << requete.ServiceWindows.LigneDeCommande;
  EXPECT_NE(requete.ServiceWindows.Identifiant, "ServeurA");
}

// The start takes seconds: an endless gauge says so from the install to the end of the wait,
// and is gone once the wait gives up.
TEST_F(AjoutServeur, AWaitWindowShowsThroughoutTheWaitForTheNewServer) {
  auto serveurs = Serveurs(CALVANE_PROGRAMME_ADMIN);
  serveurs->AjouterServeur();
  ASSERT_EQ(FPatiences->FPatiences.size(), 1u);
  EXPECT_EQ(FPatiences->FCaptions[0], "Veuillez patienter pendant le démarrage de l'application");
  EXPECT_EQ(FPatiences->FOptions[0], TQSPatienceOptions{QSPOInfinie});
  ASSERT_FALSE(FPatienceVueAuxTops.empty());
  EXPECT_EQ(FPatienceVueAuxTops, std::vector<bool>(FPatienceVueAuxTops.size(), true));
  EXPECT_FALSE(FPatiences->FPatiences[0]->FVisible);
}

TEST_F(AjoutServeur, WithoutAnExecutableOfTheVersionNothingIsInstalled) {
  auto serveurs = Serveurs(FEnv.Dossier() + "/absent");
  serveurs->AjouterServeur();
  EXPECT_TRUE(FLancements.empty());
  EXPECT_TRUE(FPatiences->FPatiences.empty());
  EXPECT_EQ(FMessages->FMessages,
            std::vector<std::string>{"Impossible de trouver un exécutable compatible.\r\nVeuillez "
                                     "réinstaller l'applicatif"});
}

// Through the interface that the rest of the program finds in the registry: the caption of the
// add command, and the question asked before adding, answered with each reply.
TEST_F(AjoutServeur, TheInterfaceGivesTheCaptionAndTheQuestionComesFirst) {
  auto serveurs = Serveurs(CALVANE_PROGRAMME_ADMIN);
  const TRef<IGestionServeursAdministres> liste(serveurs.get());
  ASSERT_TRUE(liste);
  std::string titre;
  liste->GetTitreMenuAjoutServeur(titre);
  EXPECT_EQ(titre, "Ajouter un serveur.ruz ...");
  ASSERT_EQ(liste->GetServeurs().size(), 1u);
  EXPECT_EQ(liste->GetServeurs()[0]->Nom(), "ServeurA");
  EXPECT_TRUE(liste->PeutAjouterServeur());
  serveurs->SetAjoutServeur("Nouveau serveur", "Ajouter un serveur ?");
  liste->GetTitreMenuAjoutServeur(titre);
  EXPECT_EQ(titre, "Nouveau serveur");
  struct TCas {
    int32_t Reponse;
    size_t Lancements;
  };
  for (const TCas cas : {TCas{KReponseNon, 0}, TCas{KReponseOui, 1}}) {
    SCOPED_TRACE(cas.Reponse);
    FMessages->FMessages.clear();
    FLancements.clear();
    FMessages->FReponse = cas.Reponse;
    liste->AjouterServeur();
    EXPECT_EQ(FMessages->FMessages, std::vector<std::string>{"Ajouter un serveur ?"});
    EXPECT_EQ(FLancements.size(), cas.Lancements);
  }
}

}  // namespace
}  // namespace calvane

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "application/administration/GestionAdministrationADistance.h"
#include "application/administration/ServicesAdministrationApplicatif.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "http/tests/PersistanceMemoire.h"
#include "platform/processus/Processus.h"
#include "shared/administration/I_ServiceSignalerServeurAdministrable.h"
#include "shared/tests/communication/CanalEssai.h"

namespace calvane {
namespace {

// The administration program's side of a declaration pipe: records the versions that
// signalled, in order.
class TSignalementEssai : public TServiceInvocable,
                          public virtual IServiceSignalerServeurAdministrable {
  CALVANE_CLASSE(TSignalementEssai, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceSignalerServeurAdministrable)

 public:
  TSignalementEssai(TListeProxiesServicesInvocables& AListe, std::string AVersion,
                    std::vector<std::string>& ATrace)
      : TServiceInvocable(AListe), FVersion(std::move(AVersion)), FTrace(ATrace) {}
  void SignalerDemarrageServeur() override { FTrace.push_back(FVersion); }

 protected:
  void DeclarerProxies() override {
    RecenserInterface<IServiceSignalerServeurAdministrable>(false, KTypeClientServeurs);
  }

 private:
  std::string FVersion;
  std::vector<std::string>& FTrace;
};

class GestionAdministrationADistance : public ::testing::Test {
 protected:
  GestionAdministrationADistance()
      : FDossier(std::filesystem::temp_directory_path() /
                 ("calvane-admin-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(FDossier);
    EnregistrerClassesExceptionSerialisable();
    EnregistrerServicesInvocables();
    EnregistrerInterlocuteurServiceCommunication();
    EnregistrerServicesAdministrationApplicatif();
    EnregistrerGestionAdministrationADistance();
  }
  ~GestionAdministrationADistance() override {
    for (auto& interlocuteur : FProgrammes) {
      interlocuteur->SetActif(false);
      interlocuteur->ListeProxies()->Vider();
    }
    FGestion = nullptr;
    std::filesystem::remove_all(FDossier);
  }

  TParametresAdministrationADistance Parametres() {
    TParametresAdministrationADistance parametres;
    parametres.TexteFamille = "Calvane";
    parametres.TexteComposant = "ServeurHttp";
    parametres.TroisiemeTexte = "FR";
    parametres.IdentifiantComposantAdministration = "Administration";
    parametres.NomApplication = "Serveur Calvane";
    parametres.Version = TypeVersion{14, 0, 1, 5};
    parametres.IdentifiantInstallation = "{GUID}";
    parametres.ServiceNT = Creer<TParametresServiceNTStd>("CalvaneEssaiAdmin", "Titre", "Base", "",
                                                          "", "", std::vector<std::string>{});
    parametres.Parametres = FParametresApplicatifs;
    const std::string dossier = FDossier.string();
    parametres.OuvrirListe = [dossier] {
      return std::make_unique<TPersistanceInfosServeursAdministres>(dossier, "Global\\EssaiListe",
                                                                    "1");
    };
    parametres.Journal = [this](const std::string& ACategorie, const std::string& ATitre,
                                const std::string&) {
      FJournal.push_back(ACategorie + "/" + ATitre);
    };
    return parametres;
  }

  // A stand-in administration program serving the declaration pipe of a version.
  void DemarrerProgramme(const std::string& ANomTube, const std::string& AVersion) {
    TRef<IInterlocuteurLocalServiceCommunication> interlocuteur =
        CreerInterlocuteurLocalServiceCommunication(0, CreerPointDAttacheServeurTubes(ANomTube),
                                                    1024);
    TServiceInvocable::CreerService<TSignalementEssai>(*interlocuteur->ListeProxies(), AVersion,
                                                       FSignaux);
    interlocuteur->SetActif(true);
    FProgrammes.push_back(interlocuteur);
  }

  TEnvironnementCanal FEnv;
  std::filesystem::path FDossier;
  TRef<TPersistanceMemoire> FParametresApplicatifs = Creer<TPersistanceMemoire>();
  TRef<TGestionAdministrationADistance> FGestion;
  std::vector<TRef<IInterlocuteurLocalServiceCommunication>> FProgrammes;
  std::vector<std::string> FJournal;
  std::vector<std::string> FSignaux;
};

TEST_F(GestionAdministrationADistance,
       WithoutAdministrationProgramOneEntryIsJournalledAndStartGoesOn) {
  FGestion = Creer<TGestionAdministrationADistance>(Parametres());
  FGestion->DeclarerServeur(KDeclarerActiverCanal | KDeclarerSignalerDemarrage);
  EXPECT_EQ(FJournal,
            (std::vector<std::string>{"Application/Echec lancement administration à distance"}));
  EXPECT_TRUE(FGestion->GetInterlocuteur()->GetActif());
}

TEST_F(GestionAdministrationADistance, AnOlderListedVersionIsSignalledFirst) {
  {
    TPersistanceInfosServeursAdministres liste(FDossier.string(), "Global\\EssaiListe", "1");
    TypeInfosServeurAdministre infos;
    infos.IdentifiantServiceWindows = "CalvaneEssaiAdmin";
    infos.CheminCompletExe = CheminExecutable();
    infos.Version = TypeVersion{13, 0, 2, 1};
    TypeVersion ancienne;
    ASSERT_TRUE(liste.AjouterInfosServeur(infos, ancienne));
  }
  FGestion = Creer<TGestionAdministrationADistance>(Parametres());
  DemarrerProgramme(FGestion->NomTubeDeclaration(TypeVersion{13, 0, 2, 1}), "13");
  DemarrerProgramme(FGestion->NomTubeDeclaration(TypeVersion{14, 0, 1, 5}), "14");
  FGestion->DeclarerServeur(KDeclarerListe | KDeclarerSignalerDemarrage);
  ASSERT_TRUE(FEnv.Pomper([&] { return FSignaux.size() == 2; }));
  EXPECT_EQ(FSignaux, (std::vector<std::string>{"13", "14"}));
  EXPECT_TRUE(FJournal.empty());
  const auto entrees =
      TPersistanceInfosServeursAdministres(FDossier.string(), "Global\\EssaiListe", "1")
          .GetInfosServeursAdministres();
  ASSERT_EQ(entrees.size(), 1u);
  EXPECT_EQ(entrees[0].NomTubeNomme,
            "\\\\.\\pipe\\QuelmSorbalint\\Calvane\\ServeurHttp\\FR\\CalvaneEssaiAdmin");
  EXPECT_EQ(entrees[0].Version.Numeros, (std::vector<uint8_t>{14, 0, 1, 5}));
}

TEST_F(GestionAdministrationADistance, GetLibellesAnswersBeforeTheKeyIsAgreed) {
  FParametresApplicatifs = Creer<TPersistanceMemoire>(
      "<ROOT><PARAMETRESADMINISTRATIONADISTANCE><NOM>Lycée</NOM></"
      "PARAMETRESADMINISTRATIONADISTANCE></ROOT>");
  FGestion = Creer<TGestionAdministrationADistance>(Parametres());
  FGestion->DeclarerServeur(KDeclarerActiverCanal);
  TRef<IInterlocuteurLocalServiceCommunication> client =
      CreerInterlocuteurLocalServiceCommunication(
          0, CreerPointDAttacheClientTube(FGestion->NomTube()), KMasqueClientsAdministration);
  client->SetActif(true);
  FProgrammes.push_back(client);
  ASSERT_TRUE(FEnv.Pomper([&] { return !client->TableauInterlocuteurs().empty(); }));
  TRef<IServiceAdministrationApplicatifServeur> proxy =
      client->TableauInterlocuteurs()
          .at(0)
          ->ListeProxies()
          ->GetProxyParInterface<IServiceAdministrationApplicatifServeur>();
  ASSERT_TRUE(proxy);
  std::string nom, descriptif;
  proxy->GetLibelles(nom, descriptif);
  EXPECT_EQ(nom, "Lycée");
  EXPECT_EQ(descriptif, "");
  EXPECT_THROW(proxy->AffecterLibelles("x", "y"), Exception);
  std::string relu;
  FGestion->GetLibelles(relu, descriptif);
  EXPECT_EQ(relu, "Lycée");
}

struct CasDescription {
  const char* Nom;
  const char* Descriptif;
  const char* Attendu;
};

class DescriptionService : public ::testing::TestWithParam<CasDescription> {};

TEST_P(DescriptionService, PutsTheLabelsInParenthesesAfterTheBase) {
  EXPECT_EQ(TGestionAdministrationADistance::DescriptionService("Base", GetParam().Nom,
                                                                GetParam().Descriptif),
            GetParam().Attendu);
}

INSTANTIATE_TEST_SUITE_P(Cas, DescriptionService,
                         ::testing::Values(CasDescription{"", " ", "Base"},
                                           CasDescription{" Lycée ", "", "Base (Lycée)"},
                                           CasDescription{"", "Annexe", "Base (Annexe)"},
                                           CasDescription{"Lycée", "Annexe",
                                                          "Base (Lycée - Annexe)"}));

}  // namespace
}  // namespace calvane

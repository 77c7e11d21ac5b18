#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "application/administration/GestionAdministrationADistance.h"
#include "application/administration/GestionAdministrationADistanceServeurHttp.h"
#include "application/administration/ServicesAdministrationApplicatif.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "http/tests/PersistanceMemoire.h"
#include "platform/processus/Processus.h"
#include "platform/processus/ProgrammeEnfant.h"
#include "shared/administration/I_MessagesServeur.h"
#include "shared/administration/I_NotificationsProgression.h"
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
                 ("calvane-admin-" + std::to_string(IdentifiantProcessus()))) {
    std::filesystem::create_directories(FDossier);
    EnregistrerClassesExceptionSerialisable();
    EnregistrerServicesInvocables();
    EnregistrerInterlocuteurServiceCommunication();
    EnregistrerServicesAdministrationApplicatif();
    EnregistrerGestionAdministrationADistanceServeurHttp();
  }
  ~GestionAdministrationADistance() override {
    for (const int processus : FProgrammesEssai) TerminerProgramme(processus);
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

  // The stand-in administration program with those options, writing into its own file.
  std::filesystem::path LancerProgrammeEssai(std::vector<std::string> AOptions) {
    const std::filesystem::path sortie =
        FDossier / ("programme-" + std::to_string(FProgrammesEssai.size()) + ".txt");
    AOptions.insert(AOptions.end(), {"--sortie", sortie.string()});
    const TProgrammeEnfant programme =
        LancerProgramme(CALVANE_ADMINISTRATION_ESSAI, AOptions, std::chrono::seconds(120));
    FProgrammesEssai.push_back(programme.Processus);
    EXPECT_EQ(programme.PremiereLigne, "PRET");
    return sortie;
  }

  static std::vector<std::string> Lignes(const std::filesystem::path& AFichier) {
    std::vector<std::string> lignes;
    std::ifstream flux(AFichier);
    for (std::string ligne; std::getline(flux, ligne);) lignes.push_back(ligne);
    return lignes;
  }

  TEnvironnementCanal FEnv;
  std::vector<int> FProgrammesEssai;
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

TEST_F(GestionAdministrationADistance, NotificationsReachAConnectedAdministrationProgramInOrder) {
  const TRef<IInvocateurMultipleInterface> progression =
      TInvocateurMultiple::CreerPourInterface<INotificationsProgression>();
  const TRef<IInvocateurMultipleInterface> messages =
      TInvocateurMultiple::CreerPourInterface<INotificationMessagesServeur>();
  TParametresAdministrationADistance parametres = Parametres();
  parametres.SourceProgression = progression;
  TRef<TGestionAdministrationADistanceServeurHttp> gestion =
      Creer<TGestionAdministrationADistanceServeurHttp>(std::move(parametres), messages);
  FGestion = gestion;
  FGestion->DeclarerServeur(KDeclarerActiverCanal);
  const auto sortie = LancerProgrammeEssai({"--serveur", FGestion->NomTube()});
  ASSERT_TRUE(FEnv.Pomper([&] { return Lignes(sortie) == std::vector<std::string>{"CONNECTE"}; }));

  const TGUID fenetre = TGUID::Depuis("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
  const auto progres = progression->Invocateur<INotificationsProgression>();
  progres->Instancier(fenetre, "Copie de la base", TQSPatienceOptions{QSPOInfinie});
  progres->SetValeur(fenetre, 42);
  progres->Progresser(fenetre, 5);
  progres->SetTexteInfo(fenetre, "Élèves");
  messages->Invocateur<INotificationMessagesServeur>()->SurAjoutMessage("Base chargée", "Info");
  FGestion->SurArretPourMaj();
  progres->Liberer(fenetre);

  const std::vector<std::string> attendues = {
      "CONNECTE",
      "PROGRESSION Instancier {0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9} Copie de la base 1",
      "PROGRESSION SetValeur {0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9} 42",
      "PROGRESSION Progresser {0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9} 5",
      "PROGRESSION SetTexteInfo {0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9} Élèves",
      "MESSAGE Info|Base chargée",
      "ARRET_MAJ",
      "PROGRESSION Liberer {0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}",
  };
  EXPECT_TRUE(FEnv.Pomper([&] { return Lignes(sortie).size() >= attendues.size(); }));
  EXPECT_EQ(Lignes(sortie), attendues);
}

TEST_F(GestionAdministrationADistance, TheStartIsSignalledToTheProgramOfTheServersVersion) {
  FGestion = Creer<TGestionAdministrationADistance>(Parametres());
  const auto sortie = LancerProgrammeEssai(
      {"--declaration", FGestion->NomTubeDeclaration(TypeVersion{14, 0, 1, 5})});
  FGestion->DeclarerServeur(KDeclarerSignalerDemarrage);
  EXPECT_TRUE(FEnv.Pomper([&] { return !Lignes(sortie).empty(); }));
  EXPECT_EQ(Lignes(sortie), std::vector<std::string>{"SIGNAL"});
  // The signalling holds the manager until its answer has closed the pipe: a test ending
  // before that would leave the pipe's communication running into the next one.
  EXPECT_TRUE(FEnv.Pomper([&] { return FGestion->CompteurReferences() == 1; }));
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(GestionAdministrationADistance, AProgramThatDoesNotAnswerTheSignalIsGivenUpAfterTheTimeOut) {
  {
    TPersistanceInfosServeursAdministres liste(FDossier.string(), "Global\\EssaiListe", "1");
    TypeInfosServeurAdministre infos;
    infos.IdentifiantServiceWindows = "CalvaneEssaiAdmin";
    infos.CheminCompletExe = CheminExecutable();
    infos.Version = TypeVersion{13, 0, 2, 1};
    TypeVersion ancienne;
    ASSERT_TRUE(liste.AjouterInfosServeur(infos, ancienne));
  }
  TParametresAdministrationADistance parametres = Parametres();
  parametres.DureeMaxSignalementMs = 300;
  FGestion = Creer<TGestionAdministrationADistance>(std::move(parametres));
  const auto sortie = LancerProgrammeEssai(
      {"--declaration", FGestion->NomTubeDeclaration(TypeVersion{13, 0, 2, 1}), "--sans-reponse"});
  DemarrerProgramme(FGestion->NomTubeDeclaration(TypeVersion{14, 0, 1, 5}), "14");
  FGestion->DeclarerServeur(KDeclarerListe | KDeclarerSignalerDemarrage);
  // The older program took the signal and holds it; the newer one is told all the same.
  ASSERT_TRUE(FEnv.Pomper([&] { return FSignaux.size() == 1; }));
  EXPECT_EQ(Lignes(sortie), std::vector<std::string>{"SIGNAL"});
  EXPECT_EQ(FSignaux, std::vector<std::string>{"14"});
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

// The update client against the stand-in update service started as a child process.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "application/maj/ImplClientSvcMajNonGraphique.h"
#include "application/modeexclusif/I_ConsultationEtatModeExclusif.h"
#include "application/tests/modeexclusif/ModeExclusifEssai.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "platform/processus/Processus.h"
#include "platform/processus/ProgrammeEnfant.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/internet/SessionWinHttp.h"
#include "shared/options/OptionsWrapperCommunProduits.h"
#include "shared/systeme/ImplParametresServiceNT.h"
#include "shared/systeme/ServiceNTQuelm.h"
#include "shared/tests/communication/CanalEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

const TypeVersion KVersionProgrammeSvcMaj{24, 0, 5, 17};

// Runs the client against a separate process. LancerService starts that process on the channel
// KTube; CreerClient then builds FClient, which talks to it, and FClientMaj, which takes the
// update decisions on top. The process writes what it receives as lines of text in Sortie(). A
// test acts on the clients, pumps the event loop until an expected line appears, then compares the
// lines. LancerService comes first, so that the client finds the channel when it is created.
class ClientSvcMaj : public testing::Test {
 protected:
  ClientSvcMaj() {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerServicesInvocables();
    EnregistrerInterlocuteurServiceCommunication();
    EnregistrerClientBasNiveauSvcMaj();
    FDossier = fs::path(FEnv.Dossier()) / "maj";
    fs::create_directories(FDossier / "verrous");
    // This option is shared by the whole process: the value found here is put back by the
    // destructor, whatever a test made of it.
    FOptionAuto = OptionsCommunProduits().ActiverMajAutomatiqueParDefaut;
  }
  ~ClientSvcMaj() override {
    // The clients are released while the service still runs, and only then is the process ended.
    // FService is still -1 in tests that started no service, and the guard skips those.
    FClientMaj.Reset();
    FClient.Reset();
    if (FService > 0) TerminerProgramme(FService);
    TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
    OptionsCommunProduits().ActiverMajAutomatiqueParDefaut = FOptionAuto;
  }

  // Starts the stand-in service with those options on this test's channel.
  void LancerService(std::vector<std::string> AOptions) {
    AOptions.insert(AOptions.end(), {"--tube", KTube, "--sortie", Sortie().string()});
    const TProgrammeEnfant programme =
        LancerProgramme(CALVANE_SERVICE_MAJ_ESSAI, AOptions, std::chrono::seconds(120));
    // Stored before the check below, so that a process whose first line is not PRET is still ended
    // by the destructor.
    FService = programme.Processus;
    ASSERT_EQ(programme.PremiereLigne, "PRET");
  }

  // The settings file and the locks are kept in the test's folder, where a test can read what the
  // client stored or delete it before creating another client.
  TypeEnvironnementClientSvcMaj Environnement(std::optional<bool> ALancePourMaj = false) {
    TypeEnvironnementClientSvcMaj environnement;
    environnement.CheminParametres = (FDossier / "ParametresMaj.xcfg").string();
    environnement.DossierVerrous = (FDossier / "verrous").string();
    environnement.NomTube = KTube;
    environnement.LancePourMaj = ALancePourMaj;
    // Far above what a connection takes, even on a loaded machine: the wait ends once ready.
    environnement.DelaiConnexionMs = 20000;
    return environnement;
  }

  // The settings from which the tests start. The two options are worth 1 and 2, so the service
  // shows them as 3. HeureMaj counts minutes from midnight: 60 is 1:00.
  static TypeParamClientSvcMaj ParamServeur() {
    TypeParamClientSvcMaj param;
    param.OptionsMaj.Inclure(osmMajAutomatique);
    param.OptionsMaj.Inclure(osmMajHeureFixe);
    param.HeureMaj = 60;
    param.MajDemarrage = true;
    return param;
  }

  // The server's client, started at once.
  void CreerClient(std::optional<bool> ALancePourMaj = false) {
    FClient = Creer<TClientBasNiveauSvcMajNonGraphiqueAvecBase>(
        CreerInformationApplicationServeurHttp(KVersionProgrammeSvcMaj), true, ParamServeur(),
        Environnement(ALancePourMaj));
    // FClientMaj holds its own reference to FClient, so freeing the low-level client takes a reset
    // of both.
    FClientMaj = Creer<TClientSvcMajNonGraphiqueSecondaire>(TRef<IClientBasNiveauSvcMaj>(FClient));
  }

  fs::path Sortie() const { return FDossier / "service.txt"; }

  // The file is read again from its start at each call, because the service keeps adding to it; a
  // file that does not exist yet gives no lines.
  std::vector<std::string> Lignes() const {
    std::vector<std::string> lignes;
    std::ifstream flux(Sortie());
    for (std::string ligne; std::getline(flux, ligne);) lignes.push_back(ligne);
    return lignes;
  }

  // The service's lines after its connection and the description it asked for.
  std::vector<std::string> Echanges() const {
    std::vector<std::string> lignes = Lignes();
    // These lines come with any connection, whatever the test does. Without them Echanges() can be
    // compared exactly, which also proves that nothing else was sent.
    std::erase_if(lignes, [](const std::string& ALigne) {
      return ALigne == "CONNECTE" || ALigne.rfind("INFO ", 0) == 0;
    });
    return lignes;
  }

  // The loop has to run during the wait, since the client may still have calls to send or answer;
  // the file is read again each time the condition is tried.
  bool AttendreLigne(const std::string& ALigne) {
    return FEnv.Pomper([&] {
      const auto lignes = Lignes();
      return std::find(lignes.begin(), lignes.end(), ALigne) != lignes.end();
    });
  }

  static constexpr const char* KTube = "\\\\.\\pipe\\QuelmSorbalint\\ServiceMiseAJour\\essai";
  // Declared before the two clients, so it is built before them and destroyed after them.
  TEnvironnementCanal FEnv;
  fs::path FDossier;
  int FService = -1;
  bool FOptionAuto = false;
  TRef<TClientBasNiveauSvcMajNonGraphiqueAvecBase> FClient;
  TRef<TClientSvcMajNonGraphiqueSecondaire> FClientMaj;
};

TEST_F(ClientSvcMaj, ConnectsAndDescribesTheProgramToTheService) {
  OptionsCommunProduits().ActiverMajAutomatiqueParDefaut = true;
  LancerService({});
  CreerClient();
  EXPECT_TRUE(FClient->EstConnecte());
  // The first line reports the connection and the second is the description, so two lines must be
  // there before index 1 is read.
  ASSERT_TRUE(FEnv.Pomper([&] { return Lignes().size() >= 2; }));
  // Product CVN, component ruz, automatic update at a fixed hour (bits 0 and 1) at 1:00.
  EXPECT_EQ(Lignes()[1], "INFO CVN ruz 24.0.5.17 3 60 " + std::to_string(IdentifiantProcessus()));
}

TEST_F(ClientSvcMaj, WithoutStoredSettingsAndAutomaticUpdateOffTheDescriptionHasNoOptions) {
  // With no settings file the client starts from ParamServeur(), which asks for automatic updates;
  // this option, when off, removes them and the update at start-up.
  OptionsCommunProduits().ActiverMajAutomatiqueParDefaut = false;
  LancerService({});
  CreerClient();
  ASSERT_TRUE(FEnv.Pomper([&] { return Lignes().size() >= 2; }));
  EXPECT_EQ(Lignes()[1], "INFO CVN ruz 24.0.5.17 0 0 " + std::to_string(IdentifiantProcessus()));
  // The client keeps more than it tells: the fixed hour is still among its own options although
  // the service was sent 0 0.
  const TypeParamClientSvcMaj param = FClient->GetParam();
  EXPECT_FALSE(param.OptionsMaj.Contient(osmMajAutomatique));
  EXPECT_TRUE(param.OptionsMaj.Contient(osmMajHeureFixe));
  EXPECT_FALSE(param.MajDemarrage);
  // The adjusted defaults are stored at once.
  std::ifstream fichier(FDossier / "ParametresMaj.xcfg");
  const std::string texte((std::istreambuf_iterator<char>(fichier)), {});
  EXPECT_NE(texte.find("MajAutomatique=\"0\""), std::string::npos) << texte;
  EXPECT_NE(texte.find("MajDemarrage=\"0\""), std::string::npos) << texte;
}

TEST_F(ClientSvcMaj, ChangedOptionsReachTheServiceAndUnchangedOnesDoNot) {
  OptionsCommunProduits().ActiverMajAutomatiqueParDefaut = true;
  LancerService({});
  CreerClient();
  ASSERT_TRUE(FClient->EstConnecte());
  // These are the values the client already has, so nothing may be sent; the exact list at the end
  // would show an extra line.
  FClient->SetParam(ParamServeur());
  TypeParamClientSvcMaj param = ParamServeur();
  // 150 minutes is 2:30. The options do not change, hence OPTIONS 3 150.
  param.HeureMaj = 150;
  FClient->SetParam(param);
  ASSERT_TRUE(AttendreLigne("OPTIONS 3 150"));
  // Without the automatic update the service sees no options at all.
  param.OptionsMaj.Exclure(osmMajAutomatique);
  // The fixed-hour option, worth 2, is still set in these parameters, yet the service must receive
  // 0 0.
  FClient->SetParam(param);
  ASSERT_TRUE(AttendreLigne("OPTIONS 0 0"));
  EXPECT_EQ(Echanges(), (std::vector<std::string>{"OPTIONS 3 150", "OPTIONS 0 0"}));
}

// A change of the process's outgoing-HTTP settings is handed on to the service while the
// client lives, and no longer once it is freed.
TEST_F(ClientSvcMaj, AChangeOfTheOutgoingHttpSettingsReachesTheServiceWhileTheClientLives) {
  LancerService({});
  CreerClient();
  ASSERT_TRUE(FClient->EstConnecte());
  // The current proxy settings are simply applied again: the reset itself is what the client hands
  // on, even when the values are the same.
  TSingletonSessionWinHttp::Reinitialiser(TSingletonSessionWinHttp::InfoProxy());
  ASSERT_TRUE(AttendreLigne("WINHTTP"));
  FClientMaj.Reset();
  FClient.Reset();
  // The same reset as before, this time with no client left to pass it on; a second WINHTTP line
  // would mean that one still listens.
  TSingletonSessionWinHttp::Reinitialiser(TSingletonSessionWinHttp::InfoProxy());
  // A call of a freed client would come after the last one: time enough for it to show.
  const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  // The condition turns true only once the time is up, so this call is a wait of 300 ms during
  // which events are still handled.
  FEnv.Pomper([&] { return std::chrono::steady_clock::now() >= fin; });
  EXPECT_EQ(Echanges(), std::vector<std::string>{"WINHTTP"});
}

// The description names the service only for a program run as a service that knows its
// service settings.
TEST_F(ClientSvcMaj, TheDescriptionNamesTheServiceWhenTheProgramRunsAsOne) {
  // Two conditions are tested: the word -svc on the command line and registered service
  // parameters. The first case has both; each of the others lacks one and expects an empty name.
  struct {
    std::vector<std::string> Mots;
    bool AvecParametres;
    const char* Attendu;
  } cas[] = {
      {{"serveur", "-svc"}, true, "ServeurHttpCalvaneEssai"},
      {{"serveur"}, true, ""},
      {{"serveur", "-svc"}, false, ""},
  };
  // A server started earlier in this process leaves its service object, whose switch was read
  // from that server's command line: the words below decide only without it.
  TSingletonServiceNTQuelm::Finaliser();
  TypeEnvironnementClientSvcMaj environnement = Environnement();
  // No service is started here, since the client builds its description alone, so the connection
  // delay is cut to 50 ms.
  environnement.DelaiConnexionMs = 50;
  for (const auto& c : cas) {
    TSingletonServiceNTQuelm::DefinirMotsLigneDeCommande(c.Mots);
    if (c.AvecParametres)
      TSingletonDictionnaireExtensions::Ajouter<IParametresServicesNT>(
          Creer<TParametresServiceNTStd>("ServeurHttpCalvaneEssai", "", "", "", "", "",
                                         std::vector<std::string>{}));
    auto client = Creer<TClientBasNiveauSvcMajNonGraphiqueAvecBase>(
        CreerInformationApplicationServeurHttp(KVersionProgrammeSvcMaj), false, ParamServeur(),
        environnement);
    EXPECT_EQ(client->GetInfoMaj().NomServiceNT, c.Attendu) << c.Mots.size() << c.AvecParametres;
    // Removed at each turn, even when the case added nothing: otherwise the third case would find
    // the parameters registered by the first.
    TSingletonDictionnaireExtensions::SupprimerExtension(IParametresServicesNT::IID);
  }
  // The words are kept for the whole process, so they are emptied again for the tests that follow.
  TSingletonServiceNTQuelm::DefinirMotsLigneDeCommande({});
}

// The local copy of a program on a remote disk is described as that remote program, with the
// command line it was first started with; any other program as itself.
TEST_F(ClientSvcMaj, TheLocalCopyOfARemoteProgramIsDescribedAsTheRemoteOne) {
  const std::string distant = (FDossier / "partage" / "ServeurHttpCalvane").string();
  // The command line of a local copy: the remote path follows -ExeOriginal, and the program's own
  // arguments, here the port, come after the words added for the copy.
  const TLancementADistance copie(
      TLigneDeCommande({"/tmp/copie/ServeurHttpCalvane", "-CopieLocale", "-ExeOriginal", distant,
                        "-Contexte", "Lycee", "-Port", "8090"}),
      false);
  const TLancementADistance direct(TLigneDeCommande({"/opt/ServeurHttpCalvane", "-Port", "8090"}),
                                   false);
  TypeEnvironnementClientSvcMaj environnement = Environnement();
  environnement.DelaiConnexionMs = 50;
  // The environment is given an address, so both launch objects are declared before the client and
  // outlive it.
  environnement.Lancement = &copie;
  auto client = Creer<TClientBasNiveauSvcMajNonGraphiqueAvecBase>(
      CreerInformationApplicationServeurHttp(KVersionProgrammeSvcMaj), false, ParamServeur(),
      environnement);
  EXPECT_EQ(client->GetInfoMaj().NomExecutable, distant);
  EXPECT_EQ(client->GetInfoMaj().LigneDeCommande, copie.LigneDeCommandeOriginale());
  // The search is limited to position 0: the line must begin with the remote path followed
  // directly by the port, without the words that were added for the copy.
  EXPECT_EQ(client->GetInfoMaj().LigneDeCommande.rfind(distant + " -Port 8090", 0), 0u);
  environnement.Lancement = &direct;
  client = Creer<TClientBasNiveauSvcMajNonGraphiqueAvecBase>(
      CreerInformationApplicationServeurHttp(KVersionProgrammeSvcMaj), false, ParamServeur(),
      environnement);
  // The path of the running test program is not known in advance, so the test only asks for a name
  // that is neither empty nor the remote one.
  EXPECT_NE(client->GetInfoMaj().NomExecutable, distant);
  EXPECT_FALSE(client->GetInfoMaj().NomExecutable.empty());
}

// With automatic updates allowed by the products, a local copy of a remote program keeps them
// by default only when its user can really write in the remote program's folder.
TEST_F(ClientSvcMaj, ALocalCopyKeepsAutomaticUpdatesOnlyWhenItsRemoteFolderIsWritable) {
  OptionsCommunProduits().ActiverMajAutomatiqueParDefaut = true;
  fs::create_directories(FDossier / "partage");
  // Neither folder contains the program named on the command line, so the result depends on the
  // folder alone: partage has just been created, absent does not exist.
  struct {
    const char* Nom;
    fs::path Dossier;
    bool Automatique;
  } cas[] = {
      {"dossier accessible", FDossier / "partage", true},
      {"dossier inaccessible", FDossier / "absent", false},
  };
  for (const auto& c : cas) {
    const TLancementADistance copie(
        TLigneDeCommande({"/tmp/copie/ServeurHttpCalvane", "-CopieLocale", "-ExeOriginal",
                          (c.Dossier / "ServeurHttpCalvane").string()}),
        false);
    // The client stores its adjusted settings, so the file from the previous turn would replace
    // the defaults under test. On the first turn there is nothing to delete, which fs::remove
    // accepts.
    fs::remove(FDossier / "ParametresMaj.xcfg");
    TypeEnvironnementClientSvcMaj environnement = Environnement();
    environnement.DelaiConnexionMs = 50;
    environnement.Lancement = &copie;
    auto client = Creer<TClientBasNiveauSvcMajNonGraphiqueAvecBase>(
        CreerInformationApplicationServeurHttp(KVersionProgrammeSvcMaj), false, ParamServeur(),
        environnement);
    EXPECT_EQ(client->GetParam().OptionsMaj.Contient(osmMajAutomatique), c.Automatique) << c.Nom;
    EXPECT_EQ(client->GetParam().MajDemarrage, c.Automatique) << c.Nom;
  }
  // The check leaves nothing in the folder.
  EXPECT_TRUE(fs::is_empty(FDossier / "partage"));
}

// The distribution country is the program's own.
TEST_F(ClientSvcMaj, TheDescriptionNamesTheProgramsDistributionCountry) {
  TypeEnvironnementClientSvcMaj environnement = Environnement();
  environnement.DelaiConnexionMs = 50;
  const std::pair<uint8_t, const char*> cas[] = {{0, "FRANCE"}, {2, "BELGIQUE"}, {0x83, "SUISSE"}};
  for (const auto& [pays, nom] : cas) {
    DefinirPaysDistribution(pays);
    auto client = Creer<TClientBasNiveauSvcMajNonGraphiqueAvecBase>(
        CreerInformationApplicationServeurHttp(KVersionProgrammeSvcMaj), false, ParamServeur(),
        environnement);
    EXPECT_EQ(client->GetInfoMaj().PaysDistrib, nom) << int(pays);
  }
  // The country set in the loop is shared by the process; later tests must find the program's own
  // again.
  ReinitialiserPaysDistribution();
}

TEST_F(ClientSvcMaj, WithoutAServiceEveryOperationRaisesTheConnectionMessage) {
  TypeEnvironnementClientSvcMaj environnement = Environnement();
  environnement.DelaiConnexionMs = 200;
  // No service was started, so this creation ends without a connection after at most the short
  // delay, and must do so without raising.
  FClient = Creer<TClientBasNiveauSvcMajNonGraphiqueAvecBase>(
      CreerInformationApplicationServeurHttp(KVersionProgrammeSvcMaj), true, ParamServeur(),
      environnement);
  EXPECT_FALSE(FClient->EstConnecte());
  const TypeVersion version{24, 0, 6, 1};
  // Putting the calls in a list lets one loop require the same exception and text from each; the
  // index in a failure message tells which call it was.
  const std::vector<std::function<void()>> operations = {
      [&] { FClient->ChercherDerniereVersion(true); },
      [&] { FClient->VersionDisponible(version); },
      [&] { FClient->TelechargerVersion(version); },
      [&] { FClient->NombreAutresClientsDeMemeExecutable(); },
      [&] { FClient->InstallerVersion(version); },
      [&] { FClient->ServiceTelechargementAccessible(); },
      [&] { FClient->DroitDEcrireDans("\\\\serveur\\partage"); },
      [&] { FClient->GetJournal("", 0); },
      [&] { FClient->InstallerVersionAEchoue(version, 5); },
  };
  for (size_t i = 0; i < operations.size(); ++i) {
    // A try block is used because the message is compared as well as the type. Only EAbort is
    // caught, so any other exception leaves the loop and fails the test.
    try {
      operations[i]();
      ADD_FAILURE() << "operation " << i << " did not raise";
    } catch (const EAbort& erreur) {
      EXPECT_EQ(erreur.Message(), "La connexion avec le service de mise à jour n'est pas établie.")
          << i;
    }
  }
  // The explicit decision raises it too; a setting change is still stored.
  TClientSvcMajNonGraphiqueSecondaire maj{TRef<IClientBasNiveauSvcMaj>(FClient)};
  TypeParamClientSvcMaj param = ParamServeur();
  // With this option the decision below has to ask the service for the latest version, which needs
  // a connection. Storing the option does not, so SetParam must succeed.
  param.OptionsMaj.Inclure(osmDerniereVersion);
  FClient->SetParam(param);
  EXPECT_THROW(maj.MettreAJourSelonOptions(), EAbort);
  EXPECT_TRUE(FClient->GetParam().OptionsMaj.Contient(osmDerniereVersion));
}

// Counts the notices of a stop instead of just noting that one came, so a repeated notice would
// fail the test.
class TAbonneArretSvcMaj : public TObjetInterfacable, public virtual IAbonneClientBasNiveauSvcMaj {
  CALVANE_CLASSE(TAbonneArretSvcMaj, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneClientBasNiveauSvcMaj)

 public:
  void SurArretPourMaj() override { ++FArrets; }
  int FArrets = 0;
};

// The line is what the service records as the client's answer: ARRET with 1 after a normal launch
// and 0 after a launch made for the update, or REFUS followed by the reason.
struct CasArretSvcMaj {
  const char* nom;
  bool lancePourMaj;
  bool modeExclusif;
  std::string ligne;
};

// Adds a parameter to the existing fixture, so these cases use the same set-up and clean-up as the
// plain tests.
class ArretPourMajSvcMaj : public ClientSvcMaj,
                           public testing::WithParamInterface<CasArretSvcMaj> {};

TEST_P(ArretPourMajSvcMaj, TheStopAnswersWhetherToRestartOrIsRefusedInExclusiveMode) {
  const CasArretSvcMaj& cas = GetParam();
  // Registered before the client exists, so the exclusive mode is already in force when the stop
  // is asked for. The fixture's destructor removes it.
  if (cas.modeExclusif)
    TSingletonDictionnaireExtensions::Ajouter<IConsultationEtatModeExclusif>(
        Creer<essai::TModeExclusifEssai>(true));
  // The service is told that the version is already downloaded, so the test can ask for its
  // installation without a download first.
  LancerService({"--telechargee", "24.0.6.1"});
  CreerClient(cas.lancePourMaj);
  ASSERT_TRUE(FClient->EstConnecte());
  TRef<TAbonneArretSvcMaj> abonne = Creer<TAbonneArretSvcMaj>();
  FClient->Abonner(TRef<IAbonneClientBasNiveauSvcMaj>(abonne.get()));
  try {
    FClient->InstallerVersion(TypeVersion{24, 0, 6, 1});
  } catch (const Exception&) {
    // The call may end with the program's quit before its answer came.
  }
  // This wait comes before the checks because they look at the effects of the stop request, which
  // has been answered once the line is written.
  ASSERT_TRUE(AttendreLigne(cas.ligne));
  const bool arrete = !cas.modeExclusif;
  EXPECT_EQ(abonne->FArrets, arrete ? 1 : 0);
  EXPECT_EQ(FClient->EstConnecte(), !arrete);
  // When a stop is expected, this pumps until the loop reports its end. Otherwise the condition
  // holds at once, and the next check requires a loop that is still running.
  FEnv.Pomper([&] { return !arrete || FEnv.Boucle().Termine(); });
  EXPECT_EQ(FEnv.Boucle().Termine(), arrete);
}

// The field nom becomes part of the test's name, so it must be unique in the list and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cas, ArretPourMajSvcMaj,
                         testing::Values(CasArretSvcMaj{"LancementNormal", false, false, "ARRET 1"},
                                         CasArretSvcMaj{"LancePourMaj", true, false, "ARRET 0"},
                                         CasArretSvcMaj{"ModeExclusif", false, true,
                                                        "REFUS Le serveur est en mode exclusif."}),
                         [](const auto& AInfo) { return std::string(AInfo.param.nom); });

// One decision to check: the service's options and the arguments come first, then the complete
// list of lines expected from the service, in order, and whether the program is to stop.
struct CasDecisionSvcMaj {
  const char* nom;
  std::vector<std::string> options;  // of the stand-in service
  bool lancePourMaj;
  bool majDemarrage;
  TypeVersion version;
  bool siDejaTelechargee;
  std::vector<std::string> echanges;
  bool arrete;
};

class DecisionSvcMaj : public ClientSvcMaj,
                       public testing::WithParamInterface<CasDecisionSvcMaj> {};

TEST_P(DecisionSvcMaj, TheServerVersionIsInstalledOnlyWhenTheDecisionAllowsIt) {
  const CasDecisionSvcMaj& cas = GetParam();
  OptionsCommunProduits().ActiverMajAutomatiqueParDefaut = true;
  LancerService(cas.options);
  CreerClient(cas.lancePourMaj);
  ASSERT_TRUE(FClient->EstConnecte());
  TypeParamClientSvcMaj param = ParamServeur();
  // This setting may differ from what the client holds, but it is not part of what the service is
  // sent, so no OPTIONS line appears in the expected lists.
  param.MajDemarrage = cas.majDemarrage;
  FClient->SetParam(param);
  const bool arrete = FClientMaj->InstallerVersionServeur(cas.version, cas.siDejaTelechargee, true);
  EXPECT_EQ(arrete, cas.arrete);
  // The server's version is remembered in every case of the table, including those where nothing
  // is installed.
  EXPECT_EQ(FClient->GetMeilleureVersion(), cas.version);
  // An empty list has no last element and nothing to wait for. Otherwise, once the last line is
  // there the earlier ones are too, and the whole list can be compared.
  if (!cas.echanges.empty()) {
    ASSERT_TRUE(AttendreLigne(cas.echanges.back()));
  }
  EXPECT_EQ(Echanges(), cas.echanges);
}

// Later than the program's version by its third number, 6 against 5.
const TypeVersion KVersionServeurSvcMaj{24, 0, 6, 1};

// The cases stop the decision at successive points. An equal version sends nothing. Otherwise
// DISPONIBLE is sent, and nothing follows when updating at start-up is off or when a download is
// required beforehand but missing. ECHEC? then asks about a failed installation, and a recorded
// one ends the matter. TELECHARGER is left out when the version is already there. A launch made
// for the update skips both the start-up setting and the failure question: LancePourMaj installs
// although majDemarrage is false and a failure is recorded.
INSTANTIATE_TEST_SUITE_P(
    Cas, DecisionSvcMaj,
    testing::Values(
        CasDecisionSvcMaj{
            "MemeVersion", {}, false, true, KVersionProgrammeSvcMaj, false, {}, false},
        CasDecisionSvcMaj{"SansMajAuDemarrage",
                          {},
                          false,
                          false,
                          KVersionServeurSvcMaj,
                          false,
                          {"DISPONIBLE 24.0.6.1"},
                          false},
        CasDecisionSvcMaj{"PasEncoreTelechargee",
                          {},
                          false,
                          true,
                          KVersionServeurSvcMaj,
                          true,
                          {"DISPONIBLE 24.0.6.1"},
                          false},
        CasDecisionSvcMaj{
            "DejaTelechargee",
            {"--telechargee", "24.0.6.1"},
            false,
            true,
            KVersionServeurSvcMaj,
            true,
            {"DISPONIBLE 24.0.6.1", "ECHEC? 24.0.6.1 5", "INSTALLER 24.0.6.1", "ARRET 1"},
            true},
        CasDecisionSvcMaj{"ATelecharger",
                          {},
                          false,
                          true,
                          KVersionServeurSvcMaj,
                          false,
                          {"DISPONIBLE 24.0.6.1", "ECHEC? 24.0.6.1 5", "TELECHARGER 24.0.6.1",
                           "INSTALLER 24.0.6.1", "ARRET 1"},
                          true},
        CasDecisionSvcMaj{"EchecRecent",
                          {"--echec", "24.0.6.1"},
                          false,
                          true,
                          KVersionServeurSvcMaj,
                          false,
                          {"DISPONIBLE 24.0.6.1", "ECHEC? 24.0.6.1 5"},
                          false},
        CasDecisionSvcMaj{
            "LancePourMaj",
            {"--echec", "24.0.6.1"},
            true,
            false,
            KVersionServeurSvcMaj,
            false,
            {"DISPONIBLE 24.0.6.1", "TELECHARGER 24.0.6.1", "INSTALLER 24.0.6.1", "ARRET 0"},
            true}),
    [](const auto& AInfo) { return std::string(AInfo.param.nom); });

TEST_F(ClientSvcMaj, LookingForTheLatestVersionInstallsItWhenNewer) {
  OptionsCommunProduits().ActiverMajAutomatiqueParDefaut = true;
  LancerService({"--derniere-version", "24.0.7.2"});
  CreerClient();
  ASSERT_TRUE(FClient->EstConnecte());
  TypeParamClientSvcMaj param = ParamServeur();
  // This option is worth 4, so with the two already set the service receives 3 + 4 = 7, and the
  // hour stays at 60.
  param.OptionsMaj.Inclure(osmDerniereVersion);
  FClient->SetParam(param);
  // The stop of the program may cut the call short, so an exception is not a failure here; the
  // lines written by the service decide.
  try {
    FClientMaj->MettreAJourSelonOptions();
  } catch (const Exception&) {
  }
  ASSERT_TRUE(AttendreLigne("ARRET 1"));
  // Unlike the decision about a server's version, this path does not ask ECHEC? before
  // downloading.
  EXPECT_EQ(Echanges(),
            (std::vector<std::string>{"OPTIONS 7 60", "CHERCHER 1", "DISPONIBLE 24.0.7.2",
                                      "TELECHARGER 24.0.7.2", "INSTALLER 24.0.7.2", "ARRET 1"}));
  EXPECT_EQ(FClient->GetMeilleureVersion(), (TypeVersion{24, 0, 7, 2}));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The reconnection service on a clock of the test's own.
class TReconnexionEssaiSvcMaj : public TServiceReconnexionServeurSvcMaj {
  CALVANE_CLASSE(TReconnexionEssaiSvcMaj, TServiceReconnexionServeurSvcMaj)

 public:
  using TServiceReconnexionServeurSvcMaj::TServiceReconnexionServeurSvcMaj;
  uint32_t FTick = 0;

 protected:
  // Gives the service the tick set by the test, so thirty seconds pass without any waiting.
  uint32_t TickCount() override { return FTick; }
};

// Counts the starts of a communication thread.
class TCompteurDemarragesSvcMaj : public TAbonneServiceCommunication {
  CALVANE_CLASSE(TCompteurDemarragesSvcMaj, TAbonneServiceCommunication)

 public:
  void SurTrace(const std::string& AMessage) override {
    // A start is recognised by the exact text of its trace; if that text changes, the counter
    // stays at 0.
    if (AMessage == "Thread de communication démarré") ++FDemarrages;
  }
  int FDemarrages = 0;
};

// Holds a client channel that starts out inactive and the service that is to restart it. No
// process is launched: a test that needs a server creates it in FServeur, within the same process.
class ReconnexionSvcMaj : public testing::Test {
 protected:
  ReconnexionSvcMaj() {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerServicesInvocables();
    EnregistrerInterlocuteurServiceCommunication();
    FInterlocuteur = Creer<TInterlocuteurLocalServiceCommunication>(
        0, TGUID::Depuis("{5C1D6A0E-3F47-4B8A-9E21-7D0C4B6F2A93}"), KTypeClientSvcMaj,
        std::shared_ptr<TPointDAttacheTubes>(
            CreerPointDAttacheClientTube(KTubeReconnexion, TypeModeCanal::Messages)));
    FCompteur = Creer<TCompteurDemarragesSvcMaj>();
    // The counter subscribes before the reconnection service is created, so it cannot miss a start
    // made by that service.
    FInterlocuteur->AbonnerServiceCommunication(TRef<IAbonneServiceCommunication>(FCompteur.get()));
    FService = Creer<TReconnexionEssaiSvcMaj>(FInterlocuteur);
  }
  ~ReconnexionSvcMaj() override {
    // The client's side stops before the server's, so it does not see its server disappear while
    // it is still active.
    FInterlocuteur->SetActif(false);
    FInterlocuteur->DesabonnerServiceCommunication(
        TRef<IAbonneServiceCommunication>(FCompteur.get()));
    if (FServeur) FServeur->SetActif(false);
  }

  // One run at that tick. A start is made before the run returns, so the channel is active
  // right after it exactly when the run started it; without a server the thread then stops,
  // and its notifications (the trace of its start first) are all handled once it has.
  void ExecuterA(uint32_t ATick, bool ADemarrage) {
    FService->FTick = ATick;
    // Read before the run, which may change it: with a server, a channel that was already active
    // must still be active afterwards.
    const bool actif = FInterlocuteur->GetActif();
    EXPECT_TRUE(FService->Executer());
    // Without a server the previous call waited for the channel to stop, so an active channel here
    // can only have been started by this run.
    if (!FServeur) EXPECT_EQ(FInterlocuteur->GetActif(), ADemarrage) << "tick " << ATick;
    if (FServeur && actif) EXPECT_TRUE(FInterlocuteur->GetActif()) << "tick " << ATick;
    // With a server the condition is true at once. Without one, the wait lasts until the channel
    // has stopped, so the next call finds it inactive and the counter up to date.
    ASSERT_TRUE(FEnv.Pomper([&] { return !FInterlocuteur->GetActif() || FServeur; }));
  }

  static constexpr const char* KTubeReconnexion = "\\\\.\\pipe\\QuelmSorbalint\\EssaiReconnexion";
  TEnvironnementCanal FEnv;
  TRef<IInterlocuteurLocalServiceCommunication> FInterlocuteur;
  TRef<TCompteurDemarragesSvcMaj> FCompteur;
  TRef<TReconnexionEssaiSvcMaj> FService;
  TRef<IInterlocuteurLocalServiceCommunication> FServeur;
};

TEST_F(ReconnexionSvcMaj, TheChannelIsRestartedAtMostEveryThirtySeconds) {
  // This value is 4096 below the wrap, so 10000 ticks later the count reads 5904. Only an unsigned
  // difference between the two still gives 10000.
  const uint32_t debut = 0xFFFFF000u;  // the tick count wraps around meanwhile
  // Ecart counts from debut, not from the previous case. A delay of 30000 is not yet enough but
  // 30001 is. The wait then runs from that start: 45000 is only 14999 later, while 60002 is 30001
  // later.
  const struct {
    uint32_t Ecart;
    bool Demarrage;
    int Demarrages;
  } cas[] = {
      {0, false, 0},  // the creation counts as the first attempt
      {10000, false, 0}, {30000, false, 0}, {30001, true, 1}, {45000, false, 1}, {60002, true, 2},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Ecart);
    ExecuterA(debut + c.Ecart, c.Demarrage);
    EXPECT_EQ(FCompteur->FDemarrages, c.Demarrages);
  }
}

TEST_F(ReconnexionSvcMaj, ARunningChannelIsLeftAlone) {
  // The server uses the client's channel name and is active before the first run, so the start
  // made at 30001 finds something to connect to.
  FServeur = CreerInterlocuteurLocalServiceCommunication(
      0,
      CreerPointDAttacheServeurTubes(KTubeReconnexion, IdentifiantUtilisateurProcessus(),
                                     TypeModeCanal::Messages),
      static_cast<uint32_t>(KMasqueServicesClientSvcMaj));
  FServeur->SetActif(true);
  ExecuterA(0, false);
  ExecuterA(30001, true);
  // The link is made after the start, while events are handled, so the peer can be read only once
  // it appears in the table.
  ASSERT_TRUE(FEnv.Pomper([&] { return FInterlocuteur->TableauInterlocuteurs().size() == 1; }));
  // Its start's trace came before its link.
  EXPECT_EQ(FCompteur->FDemarrages, 1);
  const TRef<IInterlocuteur> pair = FInterlocuteur->TableauInterlocuteurs()[0];
  // Both runs come more than thirty seconds after the start at 30001, by 30001 and 60002 ticks.
  // The delay would allow a restart, so only the active state of the channel prevents it.
  ExecuterA(60002, false);
  ExecuterA(90003, false);
  // A restart would have closed the link: the same peer is still there.
  ASSERT_EQ(FInterlocuteur->TableauInterlocuteurs().size(), 1u);
  // The addresses are compared. The reference held in pair keeps the first peer alive, so a new
  // peer could not have the same address by chance.
  EXPECT_EQ(FInterlocuteur->TableauInterlocuteurs()[0].get(), pair.get());
  EXPECT_EQ(FCompteur->FDemarrages, 1);
  EXPECT_TRUE(FInterlocuteur->GetActif());
}

}  // namespace
}  // namespace calvane

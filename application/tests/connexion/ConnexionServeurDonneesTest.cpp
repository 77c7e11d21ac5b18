// The server's connection to a data server, end to end, against the stand-in
// data server program started as a child process.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "application/connexion/MachineAEtatsServeurHttp.h"
#include "application/connexion/ModuleClientDonneesCVL.h"
#include "application/modeexclusif/CommandesModeExclusif.h"
#include "application/modeexclusif/GestionEtatModeExclusif.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/temps/CustomTime.h"
#include "platform/erreurs/Exception.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/ProgrammeEnfant.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"

namespace calvane {
namespace {

using TTrace = std::vector<std::string>;

// Keeps each message as title, bar, text, so that a test can compare the whole entry or cut it at
// the bar to check the title alone.
class TMessagesEssai : public TObjetInterfacable, public virtual IGestionMessagesEvenementsReseau {
  CALVANE_CLASSE(TMessagesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessagesEvenementsReseau)

 public:
  void ViderMessages() override {}
  bool MessageEnCours() override { return false; }
  void AfficherMessage(int32_t, const std::string& AMessage, const std::string& ATitre) override {
    FVus.push_back(ATitre + "|" + AMessage);
  }
  int32_t NombreMessagesEnAttente() override { return 0; }
  TTrace FVus;
};

// Replaces the download of the base: it hands back a name and five bytes at once, and records the
// number of calls and the last mode asked for. The third stream is left empty.
class TTelechargeurEssai : public TObjetInterfacable, public virtual ITelechargeurRuzBase {
  CALVANE_CLASSE(TTelechargeurEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ITelechargeurRuzBase)

 public:
  void Telecharger(uint32_t, int32_t, int32_t, int32_t AMode, std::string& ANomBase,
                   TMemoryStream& AFluxBase, TMemoryStream&) override {
    ++FAppels;
    FMode = AMode;
    ANomBase = "Base publiée";
    AFluxBase.Write("image", 5);
  }
  int FAppels = 0;
  int32_t FMode = 0;
};

// The module as a server fills it, recording what it shows and reads.
class TModuleEssai : public TModuleClientDonneesCVL {
  CALVANE_CLASSE(TModuleEssai, TModuleClientDonneesCVL)

 public:
  using TModuleClientDonneesCVL::TModuleClientDonneesCVL;
  TTrace FAffiches;
  TTrace FLectures;
  // Run inside the reading of the base, after the reading has been noted. A test uses it to make
  // the load fail or to have something happen in the middle of it; left empty, the reading simply
  // succeeds.
  std::function<void()> FSurLecture;

 protected:
  void AfficherMessage(const std::string& ATitre, const std::string& AMessage, bool) override {
    FAffiches.push_back(ATitre + "|" + AMessage);
  }
  bool AccepterConsultationSeule() override { return false; }
  void AvantDeconnexion(bool) override {}
  bool DeconnecterSurRefus(TypeResultatReponseLogin) override { return true; }
  void ApresLogin(uint8_t, uint8_t, TypeResultatReponseLogin AResultat, bool AAccepte) override {
    // The numeric result comes first, then the verdict, so an accepted login with result 0 reads
    // "0 accepté".
    FLogins.push_back(std::to_string(static_cast<int>(AResultat)) +
                      (AAccepte ? " accepté" : " refusé"));
  }

 public:
  TTrace FLogins;

 protected:
  void LireBase(TRuzBase&, TMemoryStream& AFluxBase, TMemoryStream&,
                bool AVerifierVersion) override {
    // The lock is sampled here, during the reading, because it is already released by the time a
    // test can look at it.
    FLectures.push_back(std::string(AFluxBase.Octets()) +
                        (GetClient().MaJBaseVerrouillee() ? " verrouillée" : " libre") +
                        (AVerifierVersion ? " vérifiée" : ""));
    if (FSurLecture) FSurLecture();
  }
};

// Holds both ends of the connection: the child process acting as data server, and the module and
// state machine that connect to it. Everything runs on one message loop, so the connection
// advances only while a test pumps it through AttendreQue or Pomper.
class ConnexionServeurDonnees : public testing::Test {
 protected:
  ConnexionServeurDonnees() {
    // The services keep using this loop until another is installed, which is why the destructor
    // installs nullptr before the member is destroyed.
    TServicesApplication::Installer(&FBoucle);
    EnregistrerClassesOrdresBaseUtilisateurs();
  }
  // The order matters: the machine stops first, then the link is cut, and only then are the
  // objects released. The null checks cover a test that ends before Demarrer has created the
  // machine and the module.
  ~ConnexionServeurDonnees() override {
    if (FMachine) FMachine->Arreter();
    if (FModule)
      FModule->GetClient().Tcp().Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
    // The dictionary outlives the test, so what was registered is withdrawn here, or the next test
    // would find this one's objects. The two exclusive mode entries are removed even when the test
    // never added them.
    TSingletonDictionnaireExtensions::SupprimerExtension(IMachineAEtatsClientQuelm::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IManipulationEtatModeExclusif::IID);
    // Built on the module's client, so it must go before the module.
    FModeExclusif.Reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationsMachineAEtats::IID);
    FMachine.Reset();
    // Released after the machine, which was started with a plain pointer to this module.
    FModule.reset();
    TerminerProgramme(FServeur.Processus);
    TServicesApplication::Installer(nullptr);
  }

  // Starts the stand-in with the options and the machine on it, logging in as SPR.
  void Demarrer(const std::vector<std::string>& AOptions) {
    FServeur = LancerProgramme(CALVANE_SERVEUR_DONNEES_ESSAI, AOptions, std::chrono::seconds(120));
    // Searching backwards from position 0 is a prefix test: "PORT 50123" passes, and substr(5)
    // then leaves "50123" as the port.
    ASSERT_EQ(FServeur.PremiereLigne.rfind("PORT ", 0), 0u) << FServeur.PremiereLigne;
    FInformations->SetAdresse("127.0.0.1");
    FInformations->SetPort(FServeur.PremiereLigne.substr(5));
    // As the application does at start when an address and a port are stored.
    FInformations->SetSessionEtablie(true);
    TSingletonDictionnaireExtensions::Ajouter<IInformationsMachineAEtats>(FInformations);
    FModule = CreerPossede<TModuleEssai>(false, FMessages, TypeGenreProcess::GP_ServeurHttp);
    FMachine = Creer<TMachineAEtatsServeurHttp>(FInformations, FTelechargeur, [] {
      return Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0, 0});
    });
    // The stored password has to be in place before the machine starts, since the login needs it.
    FMachine->FMotDePasseSPRStocke.Creer("Secret");
    FModule->GetClient().SetPortLocalUdp("0");
    TSingletonDictionnaireExtensions::Ajouter<IMachineAEtatsClientQuelm>(FMachine);
    // Comes last, once the address, the password and the dictionary entries that the machine may
    // need are all set.
    FMachine->Demarrer(FModule.get());
  }

  // Class name of the current state, or an empty string while the machine has none; tests compare
  // these names literally, so renaming a state class breaks them.
  std::string Etat() const {
    return FMachine->EtatCourant() ? std::string(FMachine->EtatCourant()->Classe().Nom) : "";
  }

  // Pumps the loop, noting each state entered, until the condition holds (10 s at most).
  bool AttendreQue(const std::function<bool()>& ACondition) {
    bool echu = false;
    const auto minuterie =
        FBoucle.DemarrerMinuterie(std::chrono::seconds(10), false, [&] { echu = true; });
    // The condition is tested before each message, so one that already holds returns at once,
    // without pumping or noting a state.
    while (!ACondition() && !echu) {
      FBoucle.TraiterUnMessage();
      // Sampled after each message and noted only on a change, so a state both entered and left
      // within one message is not seen. The trace keeps growing over successive calls in the same
      // test.
      if (FEtats.empty() || FEtats.back() != Etat()) FEtats.push_back(Etat());
    }
    FBoucle.ArreterMinuterie(minuterie);
    // Evaluated again, so a condition met by the very message that ended the wait still counts as
    // success.
    return ACondition();
  }
  // Pumps the loop for a while.
  void Pomper(std::chrono::milliseconds ADuree) {
    bool echu = false;
    const auto minuterie = FBoucle.DemarrerMinuterie(ADuree, false, [&] { echu = true; });
    while (!echu) {
      FBoucle.TraiterUnMessage();
      if (FEtats.empty() || FEtats.back() != Etat()) FEtats.push_back(Etat());
    }
    FBoucle.ArreterMinuterie(minuterie);
  }

  // Declared first, hence destroyed last, after the members that may still refer to it.
  TBouclePrincipale FBoucle;
  TProgrammeEnfant FServeur;
  TRef<TInformationsMachineAEtats> FInformations = Creer<TInformationsMachineAEtats>();
  TRef<TMessagesEssai> FMessages = Creer<TMessagesEssai>();
  TRef<TTelechargeurEssai> FTelechargeur = Creer<TTelechargeurEssai>();
  std::unique_ptr<TModuleEssai> FModule;
  TRef<TMachineAEtatsServeurHttp> FMachine;
  TTrace FEtats;
  TGestionnaireInvocateursMultiples FEvenementsApplication;
  TRef<TGestionEtatModeExclusifClient> FModeExclusif;
};

TEST_F(ConnexionServeurDonnees, LogsInThenLoadsTheBaseUnderTheUpdateLock) {
  Demarrer({});
  ASSERT_TRUE(AttendreQue([&] { return FMachine->EstBaseChargee(); }))
      << testing::PrintToString(FEtats) << testing::PrintToString(FModule->FAffiches);
  EXPECT_EQ(FModule->FLogins, TTrace{"0 accepté"});
  EXPECT_EQ(FMessages->FVus, TTrace{});
  // The whole path is compared: with an address and an established session the machine connects
  // directly, and no UDP search state appears.
  EXPECT_EQ(FEtats, (TTrace{"TEtatServeurHttpRechercheDeServeursSuspendue",
                            "TEtatServeurHttpEnCoursDeConnexion", "TEtatServeurHttpConnecte",
                            "TEtatServeurHttpLogue", "TEtatServeurHttpBaseChargee"}));
  EXPECT_EQ(FTelechargeur->FAppels, 1);
  EXPECT_EQ(FTelechargeur->FMode, 3);
  EXPECT_EQ(FModule->FLectures, TTrace{"image verrouillée vérifiée"});
  // The reading saw the lock held; once the base is loaded it must be free again.
  EXPECT_FALSE(FModule->GetClient().MaJBaseVerrouillee());
  ASSERT_TRUE(FMachine->Base());
  EXPECT_EQ(FMachine->Base()->GetNomBase(), "Base publiée");
  EXPECT_TRUE(FInformations->GetSessionEtablie());
  EXPECT_EQ(FModule->FAffiches, TTrace{});
}

// The refusal clears direct mode: the server searches by UDP instead of
// connecting again to the address.
TEST_F(ConnexionServeurDonnees, WrongPasswordClearsDirectModeAndSearchesByUdp) {
  Demarrer({"--mot-de-passe-etendu", "Autre"});
  ASSERT_TRUE(AttendreQue([&] { return Etat() == "TEtatServeurHttpDeconnecte"; }))
      << testing::PrintToString(FEtats);
  // A loaded machine may take longer than a fixed pause to reach the search.
  EXPECT_TRUE(AttendreQue([&] { return Etat() == "TEtatServeurHttpEnRechercheDeServeurs"; }))
      << testing::PrintToString(FEtats);
  // Time enough for a wrong reconnection to the address to show.
  Pomper(std::chrono::milliseconds(300));
  // Only the first attempt may appear; a second would mean that the refused address was tried
  // again.
  EXPECT_EQ(std::count(FEtats.begin(), FEtats.end(), "TEtatServeurHttpEnCoursDeConnexion"), 1);
  EXPECT_EQ(std::count(FEtats.begin(), FEtats.end(), "TEtatServeurHttpLogue"), 0);
  ASSERT_FALSE(FModule->FAffiches.empty());
  EXPECT_EQ(FModule->FAffiches[0].substr(0, FModule->FAffiches[0].find('|')),
            "Accès à la base impossible !");
  EXPECT_EQ(FTelechargeur->FAppels, 0);
  EXPECT_FALSE(FInformations->GetSessionEtablie());
}

TEST_F(ConnexionServeurDonnees, BlacklistedAddressKeepsTheRefusalForItsDuration) {
  Demarrer({"--deconnexion", "10:0.01"});
  ASSERT_TRUE(AttendreQue([&] { return FModule->GetDateFinBlacklistage() != 0; }))
      << testing::PrintToString(FEtats);
  // Dates count in days, hence the factor 24 * 60. The 0.01 given to the data server is a fraction
  // of a day: 0.01 * 24 * 60 = 14.4 minutes, with 0.1 minute allowed for the time already elapsed.
  const double minutes =
      (FModule->GetDateFinBlacklistage() - TUtilitaireDateTime::Maintenant()) * 24 * 60;
  EXPECT_NEAR(minutes, 14.4, 0.1);
  ASSERT_FALSE(FMessages->FVus.empty());
  EXPECT_EQ(FMessages->FVus.back().substr(0, FMessages->FVus.back().find('|')),
            "Accès à la base suspendu !");
  ASSERT_TRUE(AttendreQue([&] { return Etat() == "TEtatServeurHttpDeconnecte"; }));
  // Refused for a while: no new attempt, although the session was established.
  Pomper(std::chrono::milliseconds(300));
  EXPECT_EQ(Etat(), "TEtatServeurHttpDeconnecte");
}

TEST_F(ConnexionServeurDonnees, FailedLoadIsJournalledReleasedAndAbandoned) {
  Demarrer({});
  // Set after Demarrer, which creates the module, and before the loop is pumped, so the first
  // reading already throws.
  FModule->FSurLecture = [] { throw Exception("Problème de version"); };
  // Looks through the trace rather than at the current state, because the machine may have left
  // the disconnected state by the time this is asked.
  const auto deconnecte = [&] {
    return std::find(FEtats.begin(), FEtats.end(), "TEtatServeurHttpDeconnecte") != FEtats.end();
  };
  // The download count is required as well, so that a disconnection before any load was tried does
  // not satisfy the wait.
  ASSERT_TRUE(AttendreQue([&] { return FTelechargeur->FAppels > 0 && deconnecte(); }))
      << testing::PrintToString(FEtats);
  EXPECT_FALSE(FMachine->Base());
  EXPECT_FALSE(FModule->GetClient().MaJBaseVerrouillee());
  EXPECT_EQ(std::count(FEtats.begin(), FEtats.end(), "TEtatServeurHttpBaseChargee"), 0);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The data server validates exclusive work while the base loads: the loaded base
// is stale, the machine goes back to logged in and loads again.
TEST_F(ConnexionServeurDonnees, ExclusiveModeValidatedDuringTheLoadLoadsAgain) {
  Demarrer({});
  FModeExclusif =
      Creer<TGestionEtatModeExclusifClient>(FEvenementsApplication, FModule->GetClient());
  // One object is registered under two interfaces, one to consult the exclusive mode and one to
  // change it.
  TSingletonDictionnaireExtensions::Ajouter<IConsultationEtatModeExclusif>(
      TRef<IConsultationEtatModeExclusif>(FModeExclusif.get()));
  TSingletonDictionnaireExtensions::Ajouter<IManipulationEtatModeExclusif>(
      TRef<IManipulationEtatModeExclusif>(FModeExclusif.get()));
  FModule->FSurLecture = [this] {
    // The download precedes the reading, so the count is 1 during the first load and 2 during the
    // next. Without this return each reload would be made stale in turn and the base would never
    // settle.
    if (FTelechargeur->FAppels > 1) return;
    // Enters exclusive mode and then leaves it, both validated, by executing the notifications
    // locally instead of having the data server send them.
    for (const bool modeExclusif : {true, false}) {
      TRef<TNotifierChangementModeExclusif> commande = Creer<TNotifierChangementModeExclusif>();
      commande->FGenreProcess = static_cast<int32_t>(TypeGenreProcess::GP_Serveur);
      commande->FModeExclusif = modeExclusif;
      commande->FValider = true;
      commande->ExecuterLocalement();
    }
  };
  ASSERT_TRUE(AttendreQue([&] { return FMachine->EstBaseChargee(); }))
      << testing::PrintToString(FEtats);
  // One download for the stale base and one for the reload.
  EXPECT_EQ(FTelechargeur->FAppels, 2);
  EXPECT_FALSE(FModeExclusif->NotificationsSuspendues());
}

}  // namespace
}  // namespace calvane

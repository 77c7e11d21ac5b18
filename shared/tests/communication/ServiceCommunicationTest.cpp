/*
 * Tests the channel service itself, below calls and proxies: notifications, raw data, failed
 * starts and release in the middle of a delivery. Subscribers write what they receive into a text
 * trace, and tests pump the shared loop until the trace is long enough. The helper classes set up
 * two awkward situations: an idle service that runs the loop inside itself, and a subscriber that
 * destroys the service calling it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "shared/communication/ServiceCommunicationCanaux.h"
#include "shared/tests/communication/CanalEssai.h"
#include "shared/tests/communication/ServiceCanalEssai.h"

namespace calvane {
namespace {

// Records the notifications as text; may empty the received bytes.
class TAbonneTrace : public TAbonneServiceCommunication {
  CALVANE_CLASSE(TAbonneTrace, TAbonneServiceCommunication)

 public:
  explicit TAbonneTrace(bool AVider = false) : FVider(AVider) {}
  void SurDemarrage() override { Trace.push_back("demarrage"); }
  void SurOuvertureCanal(uint64_t ACanal) override {
    // Kept so that a test can send data on the channel its subscriber was told about.
    Canal = ACanal;
    Trace.push_back("ouverture");
  }
  void SurFermetureCanal(uint64_t) override { Trace.push_back("fermeture"); }
  void SurReceptionDonnees(uint64_t, TOctets& ADonnees) override {
    // The size is recorded before the array is emptied. The array comes by reference and is shared
    // with the subscribers after this one, so clearing it changes what they see.
    Trace.push_back("reception " + std::to_string(ADonnees.size()));
    if (FVider) ADonnees.clear();
  }
  void SurDiffusionParametre(uint64_t ACanal, TRef<IInterface> AParametre) override {
    Trace.push_back(std::string("diffusion ") + std::to_string(ACanal) +
                    (AParametre ? " parametre" : " nul"));
  }
  void SurErreur(uint64_t, const std::string& AMessage) override {
    Trace.push_back("erreur " + AMessage);
  }
  void SurArret() override { Trace.push_back("arret"); }

  std::vector<std::string> Trace;
  uint64_t Canal = 0;

 private:
  bool FVider;
};

class ServiceCommunicationTest : public testing::Test {
 protected:
  void SetUp() override { EnregistrerEssaisCommunication(); }

  TEnvironnementCanal FEnv;
};

TEST_F(ServiceCommunicationTest, InactiveServiceBroadcastsAtOnceAndDropsData) {
  std::unique_ptr<TServiceCommunication> service = CreerPossede<TServiceCommunication>();
  TRef<TAbonneTrace> abonne = Creer<TAbonneTrace>();
  service->Abonnes()->Abonner(abonne);
  // With the service never activated, the broadcast reaches the subscriber inside this call; the
  // trace is checked without running the loop.
  service->DiffuserParametre(7, Creer<TAbonneTrace>());
  EXPECT_EQ(abonne->Trace, std::vector<std::string>{"diffusion 7 parametre"});
  TOctets donnees = {1, 2};
  service->EnvoyerDonnees(7, donnees, 1);
  // Sending takes the bytes out of the caller's array even when there is no channel to carry them.
  EXPECT_TRUE(donnees.empty());
}

TEST_F(ServiceCommunicationTest, StartFailureRaisesTheErrorsAndLeavesTheServiceInactive) {
  std::unique_ptr<TServiceCommunication> service = CreerPossede<TServiceCommunication>();
  // No server was started on this pipe name, so the activation has nothing to connect to.
  service->SetPointDAttache(CreerPointDAttacheClientTube(kNomTubeEssai));
  try {
    service->SetActif(true);
    FAIL() << "pas d'exception";
  } catch (const Exception& e) {
    // rfind with position 0 tests for a prefix: the text after the colon is left out of the
    // comparison, while the code must be 0x00000002.
    EXPECT_EQ(e.Message().rfind("Communication impossible (0x00000002) : ", 0), 0u) << e.Message();
  }
  EXPECT_FALSE(service->GetActif());
}

TEST_F(ServiceCommunicationTest, CallNumbersStartAtOne) {
  std::unique_ptr<TServiceCommunication> service = CreerPossede<TServiceCommunication>();
  EXPECT_EQ(service->NumeroAppelSuivant(), 1);
  EXPECT_EQ(service->NumeroAppelSuivant(), 2);
}

TEST_F(ServiceCommunicationTest, SubscriberThatTakesTheBytesLeavesAnEmptyArrayToTheNext) {
  std::unique_ptr<TServiceCommunication> serveur = CreerPossede<TServiceCommunication>();
  serveur->SetPointDAttache(CreerPointDAttacheServeurTubes(kNomTubeEssai));
  // Subscribers are notified in the order they subscribed, so the one that empties the array must
  // be added first.
  TRef<TAbonneTrace> premier = Creer<TAbonneTrace>(true), second = Creer<TAbonneTrace>();
  serveur->Abonnes()->Abonner(premier);
  serveur->Abonnes()->Abonner(second);
  serveur->SetActif(true);
  std::unique_ptr<TServiceCommunication> client = CreerPossede<TServiceCommunication>();
  client->SetPointDAttache(CreerPointDAttacheClientTube(kNomTubeEssai));
  TRef<TAbonneTrace> abonneClient = Creer<TAbonneTrace>();
  client->Abonnes()->Abonner(abonneClient);
  client->SetActif(true);
  // Two entries mean the start and the opening have been seen, so Canal now holds a usable number
  // for the send below.
  ASSERT_TRUE(FEnv.Pomper([&] { return abonneClient->Trace.size() >= 2; }));
  TOctets donnees = {1, 2, 3};
  client->EnvoyerDonnees(abonneClient->Canal, donnees, 0);
  // The third entry follows the start and the opening, and is the reception. The first subscriber
  // has had it by then, with 3 bytes; the second finds 0.
  ASSERT_TRUE(FEnv.Pomper([&] { return second->Trace.size() >= 3; }));
  EXPECT_EQ(premier->Trace.back(), "reception 3");
  EXPECT_EQ(second->Trace.back(), "reception 0");
  client->SetActif(false);
  // The stop notification is delivered before SetActif(false) returns, without pumping.
  EXPECT_EQ(abonneClient->Trace.back(), "arret");
  serveur->SetActif(false);
  EXPECT_FALSE(serveur->GetActif());
}

// An idle service that pumps the loop, nested, as one waiting for the answer of a synchronous
// call does: it takes the messages posted for the wait that runs the loop.
class TServicePompeEssai : public TObjetInterfacable, public virtual IServiceQuelm {
  CALVANE_CLASSE(TServicePompeEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceQuelm)

 public:
  explicit TServicePompeEssai(TBouclePrincipale& ABoucle) : FBoucle(ABoucle) {
    // Registers a bare pointer to this object, which the destructor reports as gone so that the
    // idle pass no longer calls it.
    TServicesApplication::Ajouter(this, dsiIdle, psiEnDernier, false);
  }
  ~TServicePompeEssai() override { TServicesApplication::SignalerDestruction(this); }

  bool GetActif() override { return true; }
  void SetActif(bool) override {}
  bool Executer() override {
    // Runs from the idle pass of a loop that is already running, and takes events until none is
    // left. Among them may be the message another wait is counting on, which is the situation the
    // test below needs.
    while (FBoucle.TraiterUnEvenement(false)) {
    }
    return true;
  }
  bool Entrer() override { return true; }
  void Sortir() override {}

 private:
  TBouclePrincipale& FBoucle;
};

// Ends a loop that would otherwise hang, so that a lost wake-up fails the test instead.
class TGardeBoucle {
 public:
  explicit TGardeBoucle(TBouclePrincipale& ABoucle)
      : FThread([this, &ABoucle] {
          std::unique_lock<std::mutex> verrou(FVerrou);
          // The predicate form returns false only when twenty seconds have passed and FFin is
          // still unset, so a spurious wake-up does not trigger the guard.
          if (!FCondition.wait_for(verrou, std::chrono::seconds(20), [this] { return FFin; })) {
            FDeclenchee = true;
            ABoucle.Quitter();
          }
        }) {}
  ~TGardeBoucle() { Arreter(); }

  // Can be called twice, by the test and then by the destructor: the second call finds the thread
  // already joined. FDeclenchee is read without the lock because the join has ended the thread
  // that writes it.
  bool Arreter() {
    {
      std::lock_guard<std::mutex> verrou(FVerrou);
      FFin = true;
    }
    FCondition.notify_one();
    if (FThread.joinable()) FThread.join();
    return FDeclenchee;
  }

 private:
  std::mutex FVerrou;
  std::condition_variable FCondition;
  bool FFin = false;
  bool FDeclenchee = false;
  // Must stay the last member: members are built in declaration order, and the thread uses the
  // mutex, the condition and the flags as soon as it starts.
  std::thread FThread;
};

TEST_F(ServiceCommunicationTest, AStartEndsWhileAnotherIdleServicePumpsTheLoop) {
  std::unique_ptr<TServiceCommunication> serveur = CreerPossede<TServiceCommunication>();
  serveur->SetPointDAttache(CreerPointDAttacheServeurTubes(kNomTubeEssai));
  serveur->SetActif(true);
  std::unique_ptr<TServiceCommunication> client = CreerPossede<TServiceCommunication>();
  client->SetPointDAttache(CreerPointDAttacheClientTube(kNomTubeEssai));
  const std::unique_ptr<TServicePompeEssai> pompe = CreerPossede<TServicePompeEssai>(FEnv.Boucle());
  // Declared after the objects it watches over, so it is destroyed first and its thread cannot
  // reach the loop later.
  TGardeBoucle garde(FEnv.Boucle());
  // A lost wake-up depends on timing, so the start is repeated a hundred times. The loop stops
  // early once the guard has ended the main loop.
  for (int tour = 0; tour < 100 && !FEnv.Boucle().Termine(); ++tour) {
    client->SetActif(true);
    client->SetActif(false);
  }
  // True would mean the guard had to end a start or a stop that hung.
  EXPECT_FALSE(garde.Arreter());
  EXPECT_FALSE(client->GetActif());
  serveur->SetActif(false);
}

// Releases the service from inside a delivery, as a subscriber that ends a
// connection on its first broadcast does.
class TAbonneQuiLibereLeService : public TAbonneServiceCommunication {
  CALVANE_CLASSE(TAbonneQuiLibereLeService, TAbonneServiceCommunication)

 public:
  // Refers to the test's own pointer, not a copy, so releasing it here makes the test's variable
  // null. That pointer must outlive the subscriber.
  explicit TAbonneQuiLibereLeService(std::unique_ptr<TServiceCommunication>& AService)
      : FService(AService) {}
  void SurDiffusionParametre(uint64_t, TRef<IInterface>) override {
    ++Diffusions;
    // reset clears the pointer before it deletes the service. Deliveries made from inside the
    // destructor therefore come back here with a null pointer: they are counted, and their reset
    // does nothing.
    FService.reset();
  }

  int Diffusions = 0;

 private:
  std::unique_ptr<TServiceCommunication>& FService;
};

TEST_F(ServiceCommunicationTest,
       ServiceReleasedDuringADeliveryEndsItsPassWithoutTouchingFreedMemory) {
  std::unique_ptr<TServiceCommunication> serveur = CreerPossede<TServiceCommunication>();
  serveur->SetPointDAttache(CreerPointDAttacheServeurTubes(kNomTubeEssai));
  TRef<TAbonneQuiLibereLeService> abonne = Creer<TAbonneQuiLibereLeService>(serveur);
  serveur->Abonnes()->Abonner(abonne);
  serveur->SetActif(true);
  // Three broadcasts wait together in the work list of one pass.
  for (int i = 0; i < 3; ++i) serveur->DiffuserParametre(0, Creer<TAbonneTrace>());
  // Captures the pointer by reference; it turns null during the first delivery, which is what ends
  // the pumping.
  ASSERT_TRUE(FEnv.Pomper([&] { return serveur == nullptr; }));
  // The stop awaited by the destructor delivers what was queued before it, once;
  // the pass that ran the first delivery then reads nothing of the freed service.
  EXPECT_EQ(abonne->Diffusions, 3);
}

}  // namespace
}  // namespace calvane

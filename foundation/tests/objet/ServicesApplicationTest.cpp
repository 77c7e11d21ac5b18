/*
 * Checks the application's service registry and its wait on the main loop. Services are registered
 * under a trigger and a priority, and Invoquer runs the active ones of a trigger, taking each
 * through Executer and then Sortir. The tracing services write both steps to a shared list, so a
 * test compares the exact course of a pass, including when a service fails, nests a pass or
 * changes the registry as it runs. The registry is static, so each test must take out what it put
 * in. The last tests install a loop and wait on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {
namespace {

class TServiceTrace : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TServiceTrace, TServiceQuelmNonReentrant)

 public:
  TServiceTrace(std::vector<std::string>& ATrace, std::string ANom)
      : FTrace(ATrace), FNom(std::move(ANom)) {}
  bool Executer() override {
    FTrace.push_back(FNom);
    // Called in the middle of the run, with the guard held, so a test can nest a pass or change
    // the registry from here. It comes before the failure and the answer, which it may therefore
    // still change.
    if (Action) Action();
    if (Echouer) throw Exception("échec " + FNom);
    return Reponse;
  }
  void Sortir() override {
    FTrace.push_back("fin " + FNom);
    // The base version releases the guard; without this call the service would be taken for
    // running and skipped by later passes.
    TServiceQuelmNonReentrant::Sortir();
  }

  std::function<void()> Action;
  bool Echouer = false;
  bool Reponse = true;

 private:
  std::vector<std::string>& FTrace;
  std::string FNom;
};

class ServicesApplicationTest : public testing::Test {
 protected:
  void TearDown() override {
    // The registry outlives the fixture, so the services are taken out before their references go.
    // Removing one that was never added, or was already removed, only answers false.
    for (auto* s : {FA.get(), FB.get(), FC.get()}) TServicesApplication::Enlever(s);
  }

  std::vector<std::string> FTrace;
  TRef<TServiceTrace> FA = Creer<TServiceTrace>(FTrace, "a");
  TRef<TServiceTrace> FB = Creer<TServiceTrace>(FTrace, "b");
  TRef<TServiceTrace> FC = Creer<TServiceTrace>(FTrace, "c");
};

TEST_F(ServicesApplicationTest, RunsActiveServicesOfTheTriggerByPriority) {
  EXPECT_TRUE(TServicesApplication::Ajouter(FA.get(), dsiIdle, psiEnDernier, true));
  EXPECT_TRUE(TServicesApplication::Ajouter(FB.get(), dsiIdle, psiEnPremier, true));
  EXPECT_TRUE(TServicesApplication::Ajouter(FC.get(), dsiBouclePrincApp, psiEnPremier, true));
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(FTrace, (std::vector<std::string>{"b", "fin b", "a", "fin a"}));
}

TEST_F(ServicesApplicationTest, AddingAgainMovesTheServiceAndInactiveServicesDoNotRun) {
  TServicesApplication::Ajouter(FA.get(), dsiIdle, psiEnDernier, true);
  // False means that the service was already registered, not that the call failed: it now belongs
  // to the other trigger. The last argument does not switch off a service that is already active,
  // as the run below shows.
  EXPECT_FALSE(TServicesApplication::Ajouter(FA.get(), dsiBouclePrincApp, psiEnDernier, false));
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_TRUE(FTrace.empty());
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_EQ(FTrace, (std::vector<std::string>{"a", "fin a"}));
  FA->SetActif(false);
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  // Still the two entries of the earlier run, so the inactive service added none.
  EXPECT_EQ(FTrace.size(), 2u);
  EXPECT_TRUE(TServicesApplication::Enlever(FA.get()));
  EXPECT_FALSE(TServicesApplication::Enlever(FA.get()));
}

TEST_F(ServicesApplicationTest, FailingRunStillEndsAndIsRaised) {
  TServicesApplication::Ajouter(FA.get(), dsiIdle, psiIndifferent, true);
  FA->Echouer = true;
  // The exception reaches the caller only after Sortir has run, hence the "fin a" in the trace.
  EXPECT_THROW(TServicesApplication::Invoquer(dsiIdle), Exception);
  EXPECT_EQ(FTrace, (std::vector<std::string>{"a", "fin a"}));
}

TEST_F(ServicesApplicationTest, NonReentrantServiceIsNotRunInsideItsOwnRun) {
  TServicesApplication::Ajouter(FA.get(), dsiIdle, psiIndifferent, true);
  TServicesApplication::Ajouter(FB.get(), dsiIdle, psiIndifferent, true);
  FA->Action = [] { TServicesApplication::Invoquer(dsiIdle); };
  TServicesApplication::Invoquer(dsiIdle);
  // The nested pass skips a, which is still running, and runs b. Once a has ended, the outer pass
  // goes on to b, which therefore runs a second time.
  EXPECT_EQ(FTrace, (std::vector<std::string>{"a", "b", "fin b", "fin a", "b", "fin b"}));
}

TEST_F(ServicesApplicationTest, ServiceRemovedDuringAPassIsNotRun) {
  TServicesApplication::Ajouter(FA.get(), dsiIdle, psiIndifferent, true);
  TServicesApplication::Ajouter(FB.get(), dsiIdle, psiIndifferent, true);
  // Both services have the same priority, so b is already due in this pass when a removes it; its
  // registration has to be checked again just before its turn.
  FA->Action = [this] { TServicesApplication::Enlever(FB.get()); };
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(FTrace, (std::vector<std::string>{"a", "fin a"}));
}

TEST_F(ServicesApplicationTest, PrioritiesRunFirstThenIndifferentThenLast) {
  // Registered in the reverse of the expected order, so the result can come only from the
  // priorities.
  TServicesApplication::Ajouter(FA.get(), dsiBouclePrincApp, psiEnDernier, true);
  TServicesApplication::Ajouter(FB.get(), dsiBouclePrincApp, psiIndifferent, true);
  TServicesApplication::Ajouter(FC.get(), dsiBouclePrincApp, psiEnPremier, true);
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiBouclePrincApp));
  EXPECT_EQ(FTrace, (std::vector<std::string>{"c", "fin c", "b", "fin b", "a", "fin a"}));
}

TEST_F(ServicesApplicationTest, APassAnswersFalseWhenAServiceThatRanAnsweredFalse) {
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));  // nothing registered for it
  TServicesApplication::Ajouter(FA.get(), dsiIdle, psiEnPremier, true);
  TServicesApplication::Ajouter(FB.get(), dsiIdle, psiEnDernier, true);
  FA->Reponse = false;
  // A false answer does not cut the pass short: b still runs, and its true does not cover up the
  // false from a.
  EXPECT_FALSE(TServicesApplication::Invoquer(dsiIdle));
  EXPECT_EQ(FTrace, (std::vector<std::string>{"a", "fin a", "b", "fin b"}));
  FA->SetActif(false);  // an inactive service does not count
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
}

TEST_F(ServicesApplicationTest, AServiceThatRemovesItselfEndsItsRunAndIsNotRunAgain) {
  TServicesApplication::Ajouter(FA.get(), dsiIdle, psiIndifferent, true);
  // Removal during the service's own run succeeds, and the run is still closed by Sortir; the
  // second pass then finds nothing to run.
  FA->Action = [this] { EXPECT_TRUE(TServicesApplication::Enlever(FA.get())); };
  TServicesApplication::Invoquer(dsiIdle);
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(FTrace, (std::vector<std::string>{"a", "fin a"}));
}

TEST_F(ServicesApplicationTest, AServiceRegisteredDuringAPassRunsWhenItsListIsCopiedLater) {
  TServicesApplication::Ajouter(FA.get(), dsiIdle, psiIndifferent, true);
  FA->Action = [this] {
    FA->Action = nullptr;
    TServicesApplication::Ajouter(FB.get(), dsiIdle, psiEnDernier, true);    // copied later
    TServicesApplication::Ajouter(FC.get(), dsiIdle, psiIndifferent, true);  // already copied
  };
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(FTrace, (std::vector<std::string>{"a", "fin a", "b", "fin b"}));
}

TEST_F(ServicesApplicationTest, StoppingSwitchesEveryServiceOffButKeepsThemRegistered) {
  TServicesApplication::Ajouter(FA.get(), dsiIdle, psiIndifferent, true);
  TServicesApplication::Ajouter(FB.get(), dsiBouclePrincApp, psiEnPremier, true);
  TServicesApplication::Arreter();
  EXPECT_FALSE(FA->GetActif());
  EXPECT_FALSE(FB->GetActif());
  TServicesApplication::Invoquer(dsiIdle);
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_TRUE(FTrace.empty());
  // Answering false shows that the service was still registered after the stop.
  EXPECT_FALSE(TServicesApplication::Ajouter(FA.get(), dsiIdle, psiIndifferent, true));
}

TEST_F(ServicesApplicationTest, TheGuardIsTakenOnceAndReleasedBySortir) {
  EXPECT_TRUE(FA->Entrer());
  EXPECT_FALSE(FA->Entrer());
  // The qualified call goes past the override in TServiceTrace, so it is the base version alone
  // that frees the guard.
  FA->TServiceQuelmNonReentrant::Sortir();
  EXPECT_TRUE(FA->Entrer());
}

// Releases the last reference to itself while it runs, and tells the registry
// when it goes, as every registered service must.
class TServiceQuiSeLibere : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TServiceQuiSeLibere, TServiceQuelmNonReentrant)

 public:
  TServiceQuiSeLibere(std::vector<std::string>& ATrace, TRef<TServiceQuiSeLibere>& APorteur)
      : FTrace(ATrace), FPorteur(APorteur) {}
  ~TServiceQuiSeLibere() override {
    FTrace.push_back("detruit");
    TServicesApplication::SignalerDestruction(this);
  }
  bool Executer() override {
    FTrace.push_back("x");
    FPorteur = nullptr;  // nothing of this object may be touched from here on
    return true;
  }
  void Sortir() override {
    FTrace.push_back("fin x");
    TServiceQuelmNonReentrant::Sortir();
  }

 private:
  std::vector<std::string>& FTrace;
  // Refers to the caller's own holder rather than a copy; a copy would be one more reference and
  // keep the object alive through Executer.
  TRef<TServiceQuiSeLibere>& FPorteur;
};

TEST_F(ServicesApplicationTest, AServiceDestroyedDuringItsRunIsNotLeftAndThePassGoesOn) {
  TRef<TServiceQuiSeLibere> ephemere;
  // The holder is passed while still empty, since the constructor only binds to it; the assignment
  // then puts the new object there.
  ephemere = Creer<TServiceQuiSeLibere>(FTrace, ephemere);
  TServicesApplication::Ajouter(ephemere.get(), dsiIdle, psiEnPremier, true);
  TServicesApplication::Ajouter(FB.get(), dsiIdle, psiEnDernier, true);
  TServicesApplication::Invoquer(dsiIdle);
  TServicesApplication::Invoquer(dsiIdle);
  // There is no "fin x", because Sortir must not be called on an object that is gone. The second
  // pass runs b alone, the destructor having reported x to the registry.
  EXPECT_EQ(FTrace, (std::vector<std::string>{"x", "detruit", "b", "fin b", "b", "fin b"}));
}

// The loop installed for one test, detached again whatever happens.
struct TBoucleInstallee {
  TBouclePrincipale Boucle;
  TBoucleInstallee() { TServicesApplication::Installer(&Boucle); }
  // The body of the destructor runs before the members are destroyed, so the loop is detached
  // while it still exists.
  ~TBoucleInstallee() { TServicesApplication::Installer(nullptr); }
};

TEST(PatienterServicesApplication, TheLoopsEventsAreHandledDuringTheWait) {
  TBoucleInstallee installee;
  std::vector<std::string> trace;
  installee.Boucle.Poster([&] { trace.push_back("poste"); });
  // Placed between two working handlers: the error must go to the error handler below, and the
  // third one must still run.
  installee.Boucle.Poster([] { throw Exception("échec d'un gestionnaire"); });
  installee.Boucle.Poster([&] { trace.push_back("apres l'echec"); });
  std::vector<std::string> erreurs;
  TServicesApplication::DefinirGestionErreur([&](std::exception_ptr AErreur) {
    try {
      std::rethrow_exception(AErreur);
    } catch (const Exception& e) {
      erreurs.push_back(e.what());
    }
  });
  // True means that the wait lasted its full time without the loop ending.
  EXPECT_TRUE(TServicesApplication::Patienter(std::chrono::milliseconds(20)));
  // The handler refers to the local erreurs, so it is withdrawn before that goes out of scope.
  TServicesApplication::DefinirGestionErreur(nullptr);
  EXPECT_EQ(trace, (std::vector<std::string>{"poste", "apres l'echec"}));
  EXPECT_EQ(erreurs, std::vector<std::string>{"échec d'un gestionnaire"});
}

TEST(PatienterServicesApplication, AWaitEndsWhenTheLoopEnds) {
  TBoucleInstallee installee;
  installee.Boucle.Poster([&] { installee.Boucle.Quitter(); });
  // The long delay makes the point: only the end of the loop can bring this call back early, and
  // it then answers false.
  EXPECT_FALSE(TServicesApplication::Patienter(std::chrono::hours(1)));
  // A loop that has already ended makes a new wait return false too, without any new event.
  EXPECT_FALSE(TServicesApplication::Patienter(std::chrono::hours(1)));
}

}  // namespace
}  // namespace calvane

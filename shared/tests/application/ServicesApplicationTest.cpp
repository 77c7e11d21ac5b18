/*
 * Checks the static registry that runs services when a trigger is invoked. Each traced service
 * appends its name when it runs and "fin" plus its name when it ends, so one shared list shows
 * which services ran, in what order and how they nested. The registry outlives each test, which is
 * why the fixture withdraws its services at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/application/ServicesApplication.h"

namespace calvane {
namespace {

// A service whose run can be scripted: Action is called in the middle of the run, and Echouer
// makes it fail afterwards. It keeps a reference to the caller's trace, which must outlive it.
class TServiceTrace : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TServiceTrace, TServiceQuelmNonReentrant)

 public:
  TServiceTrace(std::vector<std::string>& ATrace, std::string ANom)
      : FTrace(ATrace), FNom(std::move(ANom)) {}
  bool Executer() override {
    FTrace.push_back(FNom);
    if (Action) Action();
    if (Echouer) throw Exception("échec " + FNom);
    return true;
  }
  void FinExecution() override {
    FTrace.push_back("fin " + FNom);
    // The base method must still be called, since this override only adds the trace entry to its
    // end-of-run work.
    TServiceQuelmNonReentrant::FinExecution();
  }

  std::function<void()> Action;
  bool Echouer = false;

 private:
  std::vector<std::string>& FTrace;
  std::string FNom;
};

class ServicesApplicationTest : public testing::Test {
 protected:
  // Removing a service that was never added, or was already removed, just returns false, so all
  // three can be withdrawn whatever the test did.
  void TearDown() override {
    for (auto* s : {FA.get(), FB.get(), FC.get()}) TServicesApplication::Enlever(s);
  }

  // Declared before the services, so it is built before them and destroyed after them; they hold
  // references to it.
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
  // False means the service was already registered, yet the call still takes effect: it moves to
  // the new trigger and becomes inactive-proof only in appearance, since the next lines show it
  // running there.
  EXPECT_FALSE(TServicesApplication::Ajouter(FA.get(), dsiBouclePrincApp, psiEnDernier, false));
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_TRUE(FTrace.empty());
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_EQ(FTrace, (std::vector<std::string>{"a", "fin a"}));
  FA->SetActif(false);
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_EQ(FTrace.size(), 2u);
  EXPECT_TRUE(TServicesApplication::Enlever(FA.get()));
  EXPECT_FALSE(TServicesApplication::Enlever(FA.get()));
}

TEST_F(ServicesApplicationTest, FailingRunStillEndsAndIsRaised) {
  TServicesApplication::Ajouter(FA.get(), dsiIdle, psiIndifferent, true);
  FA->Echouer = true;
  EXPECT_THROW(TServicesApplication::Invoquer(dsiIdle), Exception);
  // "fin a" shows that FinExecution is called even though Executer threw, before the exception
  // reaches the caller.
  EXPECT_EQ(FTrace, (std::vector<std::string>{"a", "fin a"}));
}

TEST_F(ServicesApplicationTest, NonReentrantServiceIsNotRunInsideItsOwnRun) {
  TServicesApplication::Ajouter(FA.get(), dsiIdle, psiIndifferent, true);
  TServicesApplication::Ajouter(FB.get(), dsiIdle, psiIndifferent, true);
  // The nested pass skips "a", still running, but runs "b". The outer pass then reaches "b"
  // itself, so "b" appears twice: once inside "a" and once after it.
  FA->Action = [] { TServicesApplication::Invoquer(dsiIdle); };
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(FTrace, (std::vector<std::string>{"a", "b", "fin b", "fin a", "b", "fin b"}));
}

TEST_F(ServicesApplicationTest, ServiceRemovedDuringAPassIsNotRun) {
  TServicesApplication::Ajouter(FA.get(), dsiIdle, psiIndifferent, true);
  TServicesApplication::Ajouter(FB.get(), dsiIdle, psiIndifferent, true);
  // "b" is withdrawn after the pass has begun but before its turn, so the pass must notice the
  // removal and not run from a stale list.
  FA->Action = [this] { TServicesApplication::Enlever(FB.get()); };
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(FTrace, (std::vector<std::string>{"a", "fin a"}));
}

}  // namespace
}  // namespace calvane

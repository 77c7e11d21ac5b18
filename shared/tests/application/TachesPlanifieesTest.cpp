/*
 * Checks scheduled tasks against a clock that the tests set by hand, so no test waits for real
 * time. Times are numbers of days, with hours and seconds as fractions. Most tests start from a
 * daily task due at 05:00, move its clock, then ask it to run if due or to state its next delay.
 * The last test goes through the shared service, which runs the tasks registered with it and
 * reports objects that are not tasks.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "shared/application/TachesPlanifiees.h"

namespace calvane {
namespace {

using std::chrono::milliseconds;

// Durations are fractions of a day, so the next run times they give are compared with a small
// tolerance rather than exactly.
constexpr double kJour = 1.0;
constexpr double kHeure = 1.0 / 24;
constexpr double kSeconde = 1.0 / 86400;
// 1 January 2025, 05:00.
constexpr double kCinqHeures = 45658 + 5 * kHeure;

// Counts its runs; "now" is the test's clock.
class TTacheEssai : public TCustomTachePlanifiee {
  CALVANE_CLASSE(TTacheEssai, TCustomTachePlanifiee)

 public:
  // The base receives a function that reads FMaintenant at each call, so assigning the field moves
  // the task's time at once.
  explicit TTacheEssai(bool APartagee = false)
      : TCustomTachePlanifiee(APartagee, [this] { return FMaintenant; }) {}

  double FMaintenant = 0;
  int32_t FExecutions = 0;
  int32_t FEchecs = 0;
  bool FLever = false;

 protected:
  // The run is counted before the failure, so a failed run still shows in FExecutions; the
  // exception then arrives in SurEchec.
  void Travailler() override {
    ++FExecutions;
    if (FLever) throw Exception("échec");
  }
  void SurEchec(const Exception&) override { ++FEchecs; }
};

// Builds an active daily task whose clock stands at 04:00, an hour before its first run. The clock
// is set before activation because activation arms the timer from the current time.
TRef<TTacheEssai> TacheQuotidienne(bool APartagee = false) {
  TRef<TTacheEssai> tache = Creer<TTacheEssai>(APartagee);
  tache->FMaintenant = kCinqHeures - kHeure;
  tache->SetPeriode(TypeDuree(kJour));
  tache->SetDebut(kCinqHeures);
  tache->SetActive(true);
  return tache;
}

TEST(TachesPlanifiees, RunsWhenDueAndSkipsMissedPeriods) {
  struct TCas {
    const char* Nom;
    double Maintenant;
    int32_t Executions;
    double Prochaine;
  };
  // The due time must be strictly past: at exactly 05:00 nothing runs. Three days and two hours
  // late gives a single run, and the next falls on day 4 at 05:00, so missed periods are not
  // caught up.
  const TCas cas[] = {
      {"avant l'heure", kCinqHeures - kSeconde, 0, kCinqHeures},
      {"à l'heure exacte", kCinqHeures, 0, kCinqHeures},
      {"3 s après", kCinqHeures + 3 * kSeconde, 1, kCinqHeures + kJour},
      {"trois jours de retard", kCinqHeures + 3 * kJour + 2 * kHeure, 1, kCinqHeures + 4 * kJour},
  };
  for (const TCas& c : cas) {
    TRef<TTacheEssai> tache = TacheQuotidienne();
    tache->FMaintenant = c.Maintenant;
    tache->ExecuterSiEcheance();
    EXPECT_EQ(tache->FExecutions, c.Executions) << c.Nom;
    EXPECT_NEAR(tache->ProchaineExecution(), c.Prochaine, 1e-9) << c.Nom;
    EXPECT_TRUE(tache->GetActive()) << c.Nom;
    // The same moment again runs nothing more.
    tache->ExecuterSiEcheance();
    EXPECT_EQ(tache->FExecutions, c.Executions) << c.Nom;
  }
}

TEST(TachesPlanifiees, ZeroPeriodRunsOnceAndAFailureKeepsTheSchedule) {
  TRef<TTacheEssai> unique = TacheQuotidienne();
  // Single execution is expressed as a period of zero, which replaces the daily period set by the
  // helper.
  unique->SetExecutionUnique(true);
  EXPECT_EQ(static_cast<double>(unique->GetPeriode()), 0);
  unique->FMaintenant = kCinqHeures + kHeure;
  unique->ExecuterSiEcheance();
  unique->ExecuterSiEcheance();
  EXPECT_EQ(unique->FExecutions, 1);
  // After its one run the task deactivates itself, so the second call above had nothing to do.
  EXPECT_FALSE(unique->GetActive());

  TRef<TTacheEssai> echec = TacheQuotidienne();
  echec->FLever = true;
  echec->FMaintenant = kCinqHeures + kHeure;
  echec->ExecuterSiEcheance();
  EXPECT_EQ(echec->FEchecs, 1);
  // A failure does not stop a periodic task: it stays active and moves on to the next day like a
  // successful run.
  EXPECT_TRUE(echec->GetActive());
  EXPECT_NEAR(echec->ProchaineExecution(), kCinqHeures + kJour, 1e-9);

  // Run once now: active, single, starting now.
  TRef<TTacheEssai> maintenant = Creer<TTacheEssai>();
  maintenant->FMaintenant = kCinqHeures;
  maintenant->SetExecuterUneFoisMaintenant(true);
  EXPECT_TRUE(maintenant->GetActive());
  EXPECT_TRUE(maintenant->GetExecutionUnique());
  EXPECT_EQ(maintenant->GetDebut(), kCinqHeures);
}

TEST(TachesPlanifiees, TimerDelayAndMargin) {
  struct TCasMarge {
    milliseconds Delai, Marge;
  };
  // The expected margins fit a whole division by 100, then times 5, capped at one minute: 199
  // gives 1 × 5 = 5, 99 gives 0, and 20 hours would give 3600000 but is held to 60000.
  const TCasMarge marges[] = {{milliseconds(20 * 3600 * 1000), milliseconds(60000)},
                              {milliseconds(10000), milliseconds(500)},
                              {milliseconds(199), milliseconds(5)},
                              {milliseconds(99), milliseconds(0)}};
  for (const TCasMarge& c : marges) EXPECT_EQ(TCustomTachePlanifiee::Marge(c.Delai), c.Marge);

  TRef<TTacheEssai> tache = TacheQuotidienne();
  // Armed on activation, an hour before the start.
  EXPECT_EQ(tache->IntervalleMinuterie(), milliseconds(3600000 + 60000));
  // At 09:00 the next run is at 05:00 the next day, 20 hours away.
  tache->FMaintenant = kCinqHeures + 4 * kHeure;
  EXPECT_EQ(tache->DelaiAvantExecution(), milliseconds(20 * 3600 * 1000));
  // At the exact start time the delay is a whole period, not zero.
  tache->FMaintenant = kCinqHeures;
  EXPECT_EQ(tache->DelaiAvantExecution(), milliseconds(24 * 3600 * 1000));
  // With no period to add, the delay at the start time falls back to one second.
  tache->SetPeriode(TypeDuree(0));
  EXPECT_EQ(tache->DelaiAvantExecution(), milliseconds(1000));
}

// An object that is not a task.
class TObjetEssai : public TObjetInterfacable {
  CALVANE_CLASSE(TObjetEssai, TObjetInterfacable)
};

TEST(TachesPlanifiees, SharedServiceRunsItsTasksAndReportsNonTasks) {
  TRef<TTacheEssai> tache = TacheQuotidienne(true);
  tache->FMaintenant = kCinqHeures + kHeure;
  TServiceTachesPlanifiees& service = TSingletonTachesPlanifiees::Service();
  // Built as shared, the task has already registered itself, so adding it again returns false.
  EXPECT_FALSE(service.Ajouter(static_cast<ITachePlanifiee*>(tache.get())));
  EXPECT_EQ(service.Verifier(), nullptr);
  EXPECT_EQ(tache->FExecutions, 1);

  TRef<TObjetEssai> objet = Creer<TObjetEssai>();
  // The singleton's entry point refuses an object that is not a task; the service accepts it and
  // reports it only at the next check.
  EXPECT_FALSE(TSingletonTachesPlanifiees::Ajouter(objet.get()));
  ASSERT_TRUE(service.Ajouter(objet.get()));
  TRef<IErreur> erreur = service.Verifier();
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->GetMessage(), "Erreur de TServiceTachesPlanifiees");
  ASSERT_EQ(erreur->NombreResultats(), 1);
  EXPECT_EQ(erreur->GetResultats()[0]->GetMessage(), "Tâche n'implémentant pas ITachePlanifiee");
  EXPECT_TRUE(service.Enlever(objet.get()));

  // A freed task leaves the service.
  IInterface* adresse = static_cast<ITachePlanifiee*>(tache.get());
  tache = nullptr;
  EXPECT_FALSE(service.Enlever(adresse));
  TSingletonTachesPlanifiees::Finaliser();
}

}  // namespace
}  // namespace calvane

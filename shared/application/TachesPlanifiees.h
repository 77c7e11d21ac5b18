#pragma once

// Scheduled tasks: a piece of work run at a start date and then every period,
// or once. A task owns a main-loop timer armed for its next run, or joins the
// shared task service, which checks its tasks on each pass of the main loop.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <thread>
#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/Duree.h"
#include "platform/threads/Mutex.h"

namespace calvane {

class Exception;

struct ITachePlanifiee : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{F1DF3CB4-DF40-464E-8101-F9A0A39EEBBA}");
  // Runs the work when the next run has come, then schedules the following one.
  virtual void ExecuterSiEcheance() = 0;
  virtual TDateTime GetDebut() = 0;
  // The start and the next run both take the value.
  virtual void SetDebut(TDateTime ADebut) = 0;
  virtual bool GetActive() = 0;
  virtual void SetActive(bool AActive) = 0;
  virtual bool GetExecuterUneFoisMaintenant() = 0;
  // True: activates the task for a single run starting now.
  virtual void SetExecuterUneFoisMaintenant(bool AValeur) = 0;
  virtual bool GetExecutionUnique() = 0;
  // True: a zero period, and the task activated.
  virtual void SetExecutionUnique(bool AValeur) = 0;
  // Zero: the task runs once.
  virtual TypeDuree GetPeriode() = 0;
  virtual void SetPeriode(TypeDuree APeriode) = 0;
  // The work, at once.
  virtual void Executer() = 0;
};

class TCustomTachePlanifiee : public TObjetInterfacable, public virtual ITachePlanifiee {
  CALVANE_CLASSE(TCustomTachePlanifiee, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ITachePlanifiee)

 public:
  using TypeHorloge = std::function<TDateTime()>;

  // APartagee: joins the shared task service instead of owning a timer.
  // AMaintenant gives "now" (the local clock when empty).
  explicit TCustomTachePlanifiee(bool APartagee, TypeHorloge AMaintenant = {});
  ~TCustomTachePlanifiee() override;

  void ExecuterSiEcheance() override;
  TDateTime GetDebut() override { return FDebut; }
  void SetDebut(TDateTime ADebut) override;
  bool GetActive() override { return FActive; }
  void SetActive(bool AActive) override;
  bool GetExecuterUneFoisMaintenant() override { return FExecuterUneFoisMaintenant; }
  void SetExecuterUneFoisMaintenant(bool AValeur) override;
  bool GetExecutionUnique() override { return FExecutionUnique; }
  void SetExecutionUnique(bool AValeur) override;
  TypeDuree GetPeriode() override { return FPeriode; }
  void SetPeriode(TypeDuree APeriode) override { FPeriode = APeriode; }
  void Executer() override { Travailler(); }

  TDateTime ProchaineExecution() const { return FProchaine; }
  // The wait before the next run: one second with a zero period or before
  // any run is set, else up to the first start + k x period after now.
  std::chrono::milliseconds DelaiAvantExecution() const;
  // 5 % of the delay, at most a minute.
  static std::chrono::milliseconds Marge(std::chrono::milliseconds ADelai);
  // The interval the timer was last armed with (0: never armed).
  std::chrono::milliseconds IntervalleMinuterie() const { return FIntervalle; }

 protected:
  // The task's work.
  virtual void Travailler() = 0;
  // Failures of the work end here; the schedule goes on.
  virtual void SurEchec(const Exception&) {}
  TDateTime Maintenant() const;

 private:
  // Own-timer task, active, with a start: the timer armed for the next run.
  void ArmerMinuterie();
  void ArreterMinuterie();

  TDateTime FDebut = 0;
  TDateTime FProchaine = 0;
  bool FActive = false;
  bool FExecuterUneFoisMaintenant = false;
  bool FExecutionUnique = false;
  TypeDuree FPeriode;
  bool FPartagee;
  TypeHorloge FMaintenant;
  uint64_t FMinuterie = 0;
  std::chrono::milliseconds FIntervalle{0};
};

// The shared task service: on each pass of the main loop, each task of the
// calling thread's list, in order, runs when due.
class TServiceTachesPlanifiees : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TServiceTachesPlanifiees, TServiceQuelmNonReentrant)

 public:
  // Items of the calling thread's list; held uncounted.
  bool Ajouter(IInterface* AObjet);
  bool Enlever(IInterface* AObjet);
  // One pass; an item without ITachePlanifiee gives an error gathered under
  // "Erreur de TServiceTachesPlanifiees", the pass's result (null: none).
  TRef<IErreur> Verifier();
  bool Executer() override;
  // Where the errors of the passes run from the loop go.
  void DefinirSurErreur(std::function<void(const TRef<IErreur>&)> ASurErreur) {
    FSurErreur = std::move(ASurErreur);
  }

 private:
  TMutex FVerrou;
  std::map<std::thread::id, std::vector<IInterface*>> FListes CALVANE_GARDE_PAR(FVerrou);
  std::function<void(const TRef<IErreur>&)> FSurErreur;
};

// The one shared task service, added to the main-loop services on first use.
class TSingletonTachesPlanifiees {
 public:
  TSingletonTachesPlanifiees() = delete;
  static TServiceTachesPlanifiees& Service();
  // Only objects that offer ITachePlanifiee are accepted.
  static bool Ajouter(IInterface* ATache);
  static bool Enlever(IInterface* ATache);
  // Removes the service from the main-loop services and frees it.
  static void Finaliser();
};

// Declares the texts of the task service.
void EnregistrerTachesPlanifiees();

}  // namespace calvane

#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

class TBouclePrincipale;

// A service of the main loop: run on each pass of its trigger while active.
struct IServiceQuelm : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}");
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AValeur) = 0;
  // The run step; false asks to be run again without waiting (meaningful for dsiIdle).
  virtual bool Executer() = 0;
  // The re-entrance test: true, taking the guard, when the service may run now.
  virtual bool Entrer() = 0;
  // Releases the guard taken by Entrer; runs after Executer, also when it raised.
  virtual void Sortir() = 0;
};

// dsiBouclePrincApp: a pass of the main loop with an empty queue; dsiIdle: the idle step.
enum TypeDeclenchementServiceQuelm : uint8_t { dsiBouclePrincApp, dsiIdle };
enum TypePrioriteServiceQuelm : uint8_t { psiEnPremier, psiIndifferent, psiEnDernier };

// The registry of the main-loop services of the process, and the loop they run
// on. Main thread only. A registered service is held uncounted: it removes
// itself before it goes.
class TServicesApplication {
 public:
  TServicesApplication() = delete;

  // Runs the dsiIdle services on each idle pass of the loop and the
  // dsiBouclePrincApp services on each main-loop pass; null detaches.
  static void Installer(TBouclePrincipale* ABoucle);
  static TBouclePrincipale* Boucle();
  // Waits ADuree. On the main thread of the installed loop the loop's events
  // are handled meanwhile (their failures go to the error handler), so that
  // the program keeps answering; elsewhere the thread sleeps. False when the
  // wait was cut short because the loop ended.
  static bool Patienter(std::chrono::milliseconds ADuree);
  // True on the main thread of the installed loop when events wait to be
  // handled; false elsewhere and without a loop.
  static bool EvenementsEnAttente();

  // Moves the service to the list of the trigger and priority; activates it
  // when asked. True when it was not registered before.
  static bool Ajouter(IServiceQuelm* AService, TypeDeclenchementServiceQuelm ADeclenchement,
                      TypePrioriteServiceQuelm APriorite, bool AActiverService);
  static bool Enlever(IServiceQuelm* AService);
  // Called by a service's destructor: takes it off the lists and, when a pass
  // is running it, keeps that pass from calling Sortir on the freed service.
  static void SignalerDestruction(IServiceQuelm* AService);
  // One pass: for priority 0, 1 then 2, each service of a copy of the list taken
  // when that priority starts, still registered, active and entered: Executer then
  // Sortir. True when every service that ran answered true. An exception of
  // Executer ends the pass (after Sortir) and goes to the caller.
  static bool Invoquer(TypeDeclenchementServiceQuelm ADeclenchement);
  // Switches every registered service off; they stay registered.
  static void Arreter();

  // Where the failures of the services run from the loop go (stderr by default).
  static void DefinirGestionErreur(std::function<void(std::exception_ptr)> AGestion);
};

// A service that is never run inside its own run.
class TServiceQuelmNonReentrant : public TObjetInterfacable, public virtual IServiceQuelm {
  CALVANE_CLASSE(TServiceQuelmNonReentrant, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceQuelm)

 public:
  bool GetActif() override { return FActif; }
  void SetActif(bool AValeur) override { FActif = AValeur; }
  bool Entrer() override {
    if (FGarde != 0) return false;
    FGarde = 1;
    return true;
  }
  void Sortir() override { --FGarde; }

 private:
  bool FActif = false;
  int32_t FGarde = 0;
};

}  // namespace calvane

#pragma once

#include <cstdint>
#include <exception>
#include <functional>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

class TBouclePrincipale;

// A service of the main loop: run on each pass of its trigger while active.
struct IServiceQuelm : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3B7C55E1-8F0A-4C6D-9E21-6A4F0D2B8C17}");
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AActif) = 0;
  // The run step.
  virtual bool Executer() = 0;
  // May run now.
  virtual bool EstPret() = 0;
  // After the run step, also when it raised.
  virtual void FinExecution() = 0;
};

enum TypeDeclenchementServiceQuelm : uint8_t { dsiIdle, dsiBouclePrincApp };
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

  // Moves the service to the list of the trigger and priority; activates it
  // when asked. True when it was not registered before.
  static bool Ajouter(IServiceQuelm* AService, TypeDeclenchementServiceQuelm ADeclenchement,
                      TypePrioriteServiceQuelm APriorite, bool AActiverService);
  static bool Enlever(IServiceQuelm* AService);
  // For each priority, each service of a snapshot still registered: when active
  // and ready, Executer then FinExecution.
  static void Invoquer(TypeDeclenchementServiceQuelm ADeclenchement);

  // Where the failures of the services run from the loop go (stderr by default).
  static void DefinirGestionErreur(std::function<void(std::exception_ptr)> AGestion);
};

// A service that is never run inside its own run.
class TServiceQuelmNonReentrant : public TObjetInterfacable, public virtual IServiceQuelm {
  CALVANE_CLASSE(TServiceQuelmNonReentrant, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceQuelm)

 public:
  bool GetActif() override { return FActif; }
  void SetActif(bool AActif) override { FActif = AActif; }
  bool EstPret() override {
    if (FEnCours) return false;
    FEnCours = true;
    return true;
  }
  void FinExecution() override { FEnCours = false; }

 private:
  bool FActif = false;
  bool FEnCours = false;
};

}  // namespace calvane

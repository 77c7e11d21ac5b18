#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "foundation/invocation/InvocateurMultiple.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/threads/Mutex.h"

namespace calvane {

// A handler of the errors that a main-loop service reports.
using TypeProcSurErreurService = TPtrMethode<void(const TRef<IErreur>&)>;

// The interface lists of a service, one per thread: a thread reads and changes
// only its own. The list of a thread that has ended is freed by Nettoyer.
class TStockageInterfacesParThread {
 public:
  using TypeListe = std::vector<TRef<IInterface>>;

  TStockageInterfacesParThread() = default;
  virtual ~TStockageInterfacesParThread();
  TStockageInterfacesParThread(const TStockageInterfacesParThread&) = delete;
  TStockageInterfacesParThread& operator=(const TStockageInterfacesParThread&) = delete;

  // The calling thread's list, made on its first call.
  TypeListe& GetDonnees();
  // Frees the lists of the threads that have ended (on the calling thread).
  void Nettoyer();
  // The threads that hold a list.
  int32_t NombreListes() const;

 private:
  struct TEntree {
    std::shared_ptr<std::atomic<bool>> Vivant;
    TypeListe Liste;
  };
  mutable TMutex FVerrou;
  std::map<std::thread::id, TEntree> FDonnees CALVANE_GARDE_PAR(FVerrou);
};

// A main-loop service over per-thread interface lists: each of its runs tidies
// the lists, runs its checking step and hands the step's error, when there is
// one, to every handler of its error multicast. Main thread for the run.
class TServiceInterfaces : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TServiceInterfaces, TServiceQuelmNonReentrant)

 public:
  // Null: a storage of the service's own.
  explicit TServiceInterfaces(std::unique_ptr<TStockageInterfacesParThread> AStockage = nullptr);
  ~TServiceInterfaces() override;

  // Appends to the calling thread's list unless it is there (true when appended).
  virtual bool Ajouter(const TRef<IInterface>& AInterface);
  // Removes from the calling thread's list (true when it was there).
  virtual bool Enlever(const TRef<IInterface>& AInterface);
  // The calling thread's list, in order of registration.
  const TStockageInterfacesParThread::TypeListe& Interfaces() { return FStockage->GetDonnees(); }

  IInvocateurMultiple<TypeProcSurErreurService>& GetSurErreurService() { return *FSurErreur; }

  // Always true.
  bool Executer() override;

 protected:
  // The checking step of a run; no error here.
  virtual void Verifier(TRef<IErreur>& AErreur) { AErreur.Reset(); }

 private:
  std::unique_ptr<TStockageInterfacesParThread> FStockage;
  TRef<TObjInvocateurMultiplePtrMethode<void(const TRef<IErreur>&)>> FSurErreur;
};

}  // namespace calvane

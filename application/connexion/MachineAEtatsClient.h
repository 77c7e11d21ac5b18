#pragma once

// The generic state machine of a client connection: states queued by the
// program are entered one per idle step of the main loop, in queue order.
// Main thread only.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "application/connexion/EtatConnexionClient.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/texte/TraceSimple.h"

namespace calvane {

class TMachineAEtatsClient;

// Runs the machine's idle work on the idle step of the main loop.
class TServiceIdleClient : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TServiceIdleClient, TServiceQuelmNonReentrant)

 public:
  explicit TServiceIdleClient(TMachineAEtatsClient& AMachine) : FMachine(AMachine) {}
  bool Executer() override;

 private:
  TMachineAEtatsClient& FMachine;
};

class TMachineAEtatsClient : public TObjetInterfacable {
  CALVANE_CLASSE(TMachineAEtatsClient, TObjetInterfacable)

 public:
  TMachineAEtatsClient();
  ~TMachineAEtatsClient() override;

  // Appends the state (owned) and answers its index.
  int32_t AjouterEtat(std::unique_ptr<TEtatConnexionClient> AEtat);
  // The first state of that class or of a class derived from it; null when none.
  TEtatConnexionClient* TrouverEtat(const TClasse& AClasse) const;
  template <class E>
  E* Trouver() const {
    return static_cast<E*>(TrouverEtat(E::ClasseStatique()));
  }

  void Demarrer(TEtatConnexionClient* AEtat);
  void Suspendre();
  void Reprendre();
  virtual void Arreter();
  TEtatConnexionClient* EtatCourant() const { return FEtatCourant; }
  // Queues the state unless it is already the last one queued.
  void EmpilerEtat(TEtatConnexionClient* AEtat);
  // One transition when one may be made; true when it was.
  bool TraiterTransition();
  // True when there is nothing more to do until the next idle step.
  virtual bool SurIdle();

  bool EnMarche() const { return FEnMarche; }
  bool EnPause() const { return FEnPause; }
  size_t NombreEtatsEnAttente() const { return FEtatsEnAttente.size(); }
  TTraceSimple& Trace() { return *FTrace; }

 protected:
  virtual void CreerEtats() = 0;
  virtual bool PeutChangerEtat() { return true; }
  void AfterConstruction() override;

 private:
  std::string TexteFile() const;

  std::vector<std::unique_ptr<TEtatConnexionClient>> FEtats;
  std::deque<TEtatConnexionClient*> FEtatsEnAttente;
  bool FEnMarche = false;
  bool FEnPause = false;
  bool FEtatsCrees = false;
  TEtatConnexionClient* FEtatCourant = nullptr;
  TRef<TServiceIdleClient> FServiceIdle;
  std::unique_ptr<TTraceSimple> FTrace;
};

}  // namespace calvane

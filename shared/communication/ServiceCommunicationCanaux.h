#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/InvocateurMultiple.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/tubes/ThreadCommunication.h"

namespace calvane {

using TOctets = std::vector<uint8_t>;

// What the communication service tells its subscribers, one operation per kind
// of notification. SurReceptionDonnees passes the bytes by reference: a
// subscriber that takes the message empties them, and those after it see an
// empty array.
#define CALVANE_METHODES_IAbonneServiceCommunication(M)                              \
  M(void, SurDemarrage)                                                              \
  M(void, SurOuvertureCanal, (uint64_t, ACanal))                                     \
  M(void, SurFermetureCanal, (uint64_t, ACanal))                                     \
  M(void, SurEnvoiDonnees, (uint64_t, ACanal), (int32_t, ANumeroAppel))              \
  M(void, SurReceptionDonnees, (uint64_t, ACanal), (TOctets&, ADonnees))             \
  M(void, SurDiffusionParametre, (uint64_t, ACanal), (TRef<IInterface>, AParametre)) \
  M(void, SurTrace, (const std::string&, AMessage))                                  \
  M(void, SurErreur, (uint64_t, ACanal), (const std::string&, AMessage))             \
  M(void, SurArret)
CALVANE_INTERFACE_INVOCABLE(IAbonneServiceCommunication, ::calvane::IInterface,
                            "{581B698A-882A-4299-B450-C270CD3C26DA}",
                            CALVANE_METHODES_IAbonneServiceCommunication);

// A subscriber that waits for one event in TServiceCommunication::Attendre.
struct IParamAppelSynchroneServiceCommunication : virtual IAbonneServiceCommunication {
  static constexpr TGUID IID = TGUID::Depuis("{DBBFE09B-6F68-4875-A72D-0D3F5DFB05C4}");
  // The flag that ends the wait: set to true when the awaited event happens,
  // then forgotten.
  virtual void DeclPtrAttenteTerminee(bool* APtrAttenteTerminee) = 0;
  // Called once the wait is over, whatever ended it: raises the outcome when the
  // awaited event did not happen as expected.
  virtual void AttenteTerminee() = 0;
};

// Subscriber operations that do nothing, for subscribers that want a few.
class TAbonneServiceCommunication : public TObjetInterfacable,
                                    public virtual IAbonneServiceCommunication {
  CALVANE_CLASSE(TAbonneServiceCommunication, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneServiceCommunication)

 public:
  void SurDemarrage() override {}
  void SurOuvertureCanal(uint64_t) override {}
  void SurFermetureCanal(uint64_t) override {}
  void SurEnvoiDonnees(uint64_t, int32_t) override {}
  void SurReceptionDonnees(uint64_t, TOctets&) override {}
  void SurDiffusionParametre(uint64_t, TRef<IInterface>) override {}
  void SurTrace(const std::string&) override {}
  void SurErreur(uint64_t, const std::string&) override {}
  void SurArret() override {}
};

// The main-thread side of a communication thread: starts and stops it, forwards
// requests to it, and, as an idle service of the main loop, delivers its
// notifications in arrival order to the subscribers. A subscriber may wait
// synchronously (Attendre) while a notification is delivered: the nested run
// of the pump goes on with the same working list, so each notification is
// delivered once and in order. Main thread only; needs the loop of
// TServicesApplication.
class TServiceCommunication : public TObjetInterfacable, public virtual IServiceQuelm {
  CALVANE_CLASSE(TServiceCommunication, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceQuelm)

 public:
  TServiceCommunication();
  ~TServiceCommunication() override;

  // The end point given to every thread the service creates.
  void SetPointDAttache(std::shared_ptr<TPointDAttacheTubes> APointDAttache) {
    FPointDAttache = std::move(APointDAttache);
  }

  bool GetActif() override { return FThread != nullptr; }
  // Starts (raising the errors of the start when the end point cannot be
  // opened) or stops the thread, and waits for the outcome.
  void SetActif(bool AActif) override;
  // Starts the thread without waiting.
  void Demarrer();
  // Pumps the main loop until AParam declares the wait over, the thread is gone,
  // ATimeout milliseconds passed (0: no limit), or the application terminates
  // (unless AIgnorerFinApplication); then AParam->AttenteTerminee().
  void Attendre(const TRef<IParamAppelSynchroneServiceCommunication>& AParam, uint32_t ATimeout,
                bool AIgnorerFinApplication);
  // ADonnees is emptied; without a thread the data are dropped.
  void EnvoyerDonnees(TypeCanal ACanal, TOctets& ADonnees, int32_t ANumeroAppel);
  // Delivered after everything already received; without a thread at once.
  void DiffuserParametre(TypeCanal ACanal, const TRef<IInterface>& AParametre);
  void FermerCanal(TypeCanal ACanal, const std::string& ARaison);
  // 1, 2, ..., 2147483647, 1, ...: never 0.
  int32_t NumeroAppelSuivant();
  const TRef<IInvocateurMultipleInterface>& Abonnes() const { return FAbonnes; }

  bool Executer() override;
  bool Entrer() override {
    ++FProfondeur;
    return true;
  }
  void Sortir() override { --FProfondeur; }

 private:
  void CreerThread();
  void Delivrer(TypeParamServiceCommunication& AParam, IAbonneServiceCommunication& AAbonnes);

  std::unique_ptr<TThreadCommunication> FThread;
  TListeParamServiceCommunication FListeTravail;
  std::shared_ptr<TPointDAttacheTubes> FPointDAttache;
  TRef<IInvocateurMultipleInterface> FAbonnes;
  int32_t FCompteurAppels = 0;
  int32_t FProfondeur = 0;
  // Broadcast parameters on their way through the thread, by ticket.
  std::map<uint64_t, TRef<IInterface>> FParametres;
  uint64_t FDernierTicket = 0;
  // Set by the thread when it woke the loop, cleared by the pump.
  std::shared_ptr<std::atomic<bool>> FReveilEnAttente;
  // Cleared by the destructor: a subscriber may release the service while a
  // delivery runs, and the pump must then stop touching it.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

// Waits for the end of a start (AActivation) or of a stop.
class TParamAppelSynchroneActivationServiceCommunication
    : public TAbonneServiceCommunication,
      public virtual IParamAppelSynchroneServiceCommunication {
  CALVANE_CLASSE(TParamAppelSynchroneActivationServiceCommunication, TAbonneServiceCommunication)
  CALVANE_INTERFACES(TAbonneServiceCommunication, IParamAppelSynchroneServiceCommunication)

 public:
  explicit TParamAppelSynchroneActivationServiceCommunication(bool AActivation)
      : FActivation(AActivation) {}

  void DeclPtrAttenteTerminee(bool* APtr) override { FPtrAttenteTerminee = APtr; }
  void AttenteTerminee() override;
  void SurDemarrage() override;
  void SurErreur(uint64_t ACanal, const std::string& AMessage) override;
  void SurArret() override;

 private:
  bool* FPtrAttenteTerminee = nullptr;
  bool FActivation;
  bool FErreur = false;
  std::string FErreurs;
};

// Declares the interface tables of this unit. Called once at start-up.
void EnregistrerServiceCommunication();

}  // namespace calvane

#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "foundation/objet/ServicesApplication.h"
#include "platform/threads/Mutex.h"

namespace calvane {

class TRequeteHttp;

// Work that needs another web server, run on a thread of its own. Only that thread touches
// the fields of the work until it sets the finished flag, which is its last write; the main
// thread reads the rest only after Attendre.
class TThreadCommunicationReseau {
 public:
  TThreadCommunicationReseau() = default;
  // Waits for the thread when it runs.
  virtual ~TThreadCommunicationReseau();
  TThreadCommunicationReseau(const TThreadCommunicationReseau&) = delete;
  TThreadCommunicationReseau& operator=(const TThreadCommunicationReseau&) = delete;

  // Starts the work; called once the object is complete.
  void Demarrer();
  bool Termine() const { return FTermine.load(std::memory_order_acquire); }
  void Attendre();
  // Asks a running transfer to stop at once; any thread.
  virtual void Interrompre() {}

  // The exception that ended the work; whoever takes it owns it.
  std::exception_ptr FExceptionARedeclencher;

 protected:
  virtual void Travailler() = 0;

 private:
  void Executer();
  std::atomic<bool> FTermine{false};
  std::thread FThread;
};

// One HTTP request: the reply body and content type, and a failure for any status but 200.
class TThreadRequeteHttp : public TThreadCommunicationReseau {
 public:
  TThreadRequeteHttp(std::string AUrl, std::string ARequete, std::string AEntetes,
                     std::string AMethode);
  ~TThreadRequeteHttp() override;
  // Created and started.
  static std::unique_ptr<TThreadRequeteHttp> Lancer(std::string AUrl, std::string ARequete,
                                                    std::string AEntetes, std::string AMethode);
  void Interrompre() override;

  const std::string FUrl;
  const std::string FMethode;
  const std::string FEntetes;
  const std::string FRequete;
  std::string FReponse;
  std::string FTypeMimeReponse;

 protected:
  void Travailler() override;

 private:
  TMutex FVerrou;
  TRequeteHttp* FRequeteEnCours CALVANE_GARDE_PAR(FVerrou) = nullptr;
  bool FInterrompu CALVANE_GARDE_PAR(FVerrou) = false;
};

// A main-loop service (idle step, priority 1) that watches a thread of communication and,
// once it has finished, takes itself out of the loop and hands the result to GererReponse on
// the main thread.
class TServiceCommunicationReseauThreadSecondaire : public TObjetInterfacable,
                                                    public virtual IServiceQuelm {
  CALVANE_CLASSE(TServiceCommunicationReseauThreadSecondaire, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceQuelm)

 public:
  ~TServiceCommunicationReseauThreadSecondaire() override;

  // Registers the service with the main loop; the thread must be given first.
  void Lancer();

  bool GetActif() override { return FThread != nullptr; }
  // False: cancels the transfer, waits for the thread and drops it, without GererReponse.
  void SetActif(bool AValeur) override;
  bool Executer() override;
  bool Entrer() override { return true; }
  void Sortir() override {}

 protected:
  virtual void GererReponse() = 0;
  std::unique_ptr<TThreadCommunicationReseau> FThread;
};

// The service of one HTTP request.
class TServiceRequeteHttpThreadSecondaire : public TServiceCommunicationReseauThreadSecondaire {
  CALVANE_CLASSE(TServiceRequeteHttpThreadSecondaire, TServiceCommunicationReseauThreadSecondaire)

 public:
  void LancerRequete(std::string AUrl, std::string ARequete, std::string AEntetes,
                     std::string AMethode);

 protected:
  void GererReponse() override;
  // AException: how the request failed (null on success); the handler owns it.
  virtual void GererFinRequeteHttp(const std::string& AReponse, const std::string& ATypeMime,
                                   std::exception_ptr AException) = 0;
};

}  // namespace calvane

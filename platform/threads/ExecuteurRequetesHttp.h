#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <thread>

#include "platform/http/RequeteCurl.h"
#include "platform/threads/Mutex.h"

namespace calvane {

// The one worker thread of outgoing HTTP: the exchanges handed to it run side by side on a
// libcurl multi handle, instead of a thread each. When an exchange ends, its end function is
// called on the worker with the answer, and must only hand it on (post it to the thread that
// waits for it). Destroying the runner interrupts the exchanges in progress, whose end
// functions then get an interrupted answer.
class TExecuteurRequetesHttp {
 public:
  using TFinRequete = std::function<void(TypeReponseHttpBrute)>;

  TExecuteurRequetesHttp();
  ~TExecuteurRequetesHttp();
  TExecuteurRequetesHttp(const TExecuteurRequetesHttp&) = delete;
  TExecuteurRequetesHttp& operator=(const TExecuteurRequetesHttp&) = delete;

  // Any thread. ARequete, and AInterruption when given, must live until AFin has been called
  // (the caller waits for the answer, and wipes the request's secrets itself); the
  // exchange ends once AInterruption is set, within a second.
  void Soumettre(const TypeRequeteHttpBrute& ARequete, const std::atomic<bool>* AInterruption,
                 TFinRequete AFin);

 private:
  struct TSoumission {
    const TypeRequeteHttpBrute* Requete;
    const std::atomic<bool>* Interruption;
    TFinRequete Fin;
  };
  void Executer();

  TMutex FVerrou;
  std::deque<TSoumission> FSoumissions CALVANE_GARDE_PAR(FVerrou);
  bool FArret CALVANE_GARDE_PAR(FVerrou) = false;
  // The multi handle (a CURLM*), touched by the worker alone but to be woken.
  void* FMulti = nullptr;
  std::thread FThread;
};

}  // namespace calvane

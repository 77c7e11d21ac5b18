#pragma once

// Runs work of the connection threads on the stand-in's main thread, where
// objects of the object model live, and hands the answer back.

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>

namespace calvane {

template <class R>
class TExecuteurPrincipal {
 public:
  // From any thread: waits until the main thread has run ATache.
  R Executer(std::function<R()> ATache) {
    std::packaged_task<R()> tache(std::move(ATache));
    std::future<R> resultat = tache.get_future();
    {
      std::lock_guard verrou(FMutex);
      FTaches.push_back(std::move(tache));
    }
    FSignal.notify_one();
    return resultat.get();
  }

  // On the main thread, until Arreter; a later call runs again.
  void Boucler() {
    for (;;) {
      std::packaged_task<R()> tache;
      {
        std::unique_lock verrou(FMutex);
        FSignal.wait(verrou, [this] { return FArret || !FTaches.empty(); });
        if (FTaches.empty()) {
          FArret = false;
          return;
        }
        tache = std::move(FTaches.front());
        FTaches.pop_front();
      }
      tache();
    }
  }

  // From any thread: Boucler returns once the tasks already asked for have run.
  void Arreter() {
    {
      std::lock_guard verrou(FMutex);
      FArret = true;
    }
    FSignal.notify_one();
  }

 private:
  std::mutex FMutex;
  std::condition_variable FSignal;
  std::deque<std::packaged_task<R()>> FTaches;
  bool FArret = false;
};

}  // namespace calvane

#include <benchmark/benchmark.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <future>
#include <thread>

#include "bench/MesureLimite.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {
namespace {

// A loop running on a thread of its own, to post to and from.
class TBoucleOuvriere {
 public:
  TBoucleOuvriere() {
    std::promise<TBouclePrincipale*> prete;
    auto boucle = prete.get_future();
    FThread = std::thread([prete = std::move(prete)]() mutable {
      TBouclePrincipale boucle;
      prete.set_value(&boucle);
      boucle.Executer();
    });
    FBoucle = boucle.get();
  }
  ~TBoucleOuvriere() {
    FBoucle->Quitter();
    FThread.join();
  }
  TBouclePrincipale& Boucle() { return *FBoucle; }

 private:
  std::thread FThread;
  TBouclePrincipale* FBoucle = nullptr;
};

// Post from the main thread, then deliver.
void BM_PosterDepuisThreadPrincipal(benchmark::State& AEtat) {
  TBouclePrincipale boucle;
  int recus = 0;
  for (auto _ : AEtat) {
    boucle.Poster([&recus] { ++recus; });
    boucle.TraiterUnEvenement(false);
  }
  benchmark::DoNotOptimize(recus);
}
BENCHMARK(BM_PosterDepuisThreadPrincipal);

// The same against Boost.Asio's post to an io_context run on the same thread (ratio): a run of
// posts, each delivered before the next, so that one timing spans many.
void BM_PosterContreAsio(benchmark::State& AEtat) {
  constexpr int kLot = 1000;
  TBouclePrincipale boucle;
  boost::asio::io_context contexte;
  // Keeps the context from stopping each time its queue empties.
  auto travail = boost::asio::make_work_guard(contexte);
  int recus = 0, recusAsio = 0;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        for (int i = 0; i < kLot; ++i) {
          boucle.Poster([&recus] { ++recus; });
          boucle.TraiterUnEvenement(false);
        }
      },
      [&] {
        for (int i = 0; i < kLot; ++i) {
          boost::asio::post(contexte, [&recusAsio] { ++recusAsio; });
          contexte.poll_one();
        }
      });
  if (recus != kLot * static_cast<int>(AEtat.iterations()) || recusAsio % kLot != 0)
    AEtat.SkipWithError("des messages postés n'ont pas été distribués");
  AEtat.SetItemsProcessed(AEtat.iterations() * kLot);
}
BENCHMARK(BM_PosterContreAsio)->UseManualTime();

// The main thread posts to a worker's loop, which posts back; the main thread waits for it.
void BM_AllerRetourAvecAutreThread(benchmark::State& AEtat) {
  TBouclePrincipale boucle;
  TBoucleOuvriere ouvriere;
  for (auto _ : AEtat) {
    bool retour = false;
    ouvriere.Boucle().Poster([&boucle, &retour] { boucle.Poster([&retour] { retour = true; }); });
    while (!retour) boucle.TraiterUnEvenement(true);
  }
}
BENCHMARK(BM_AllerRetourAvecAutreThread)->UseRealTime();

// A worker thread posts a stream of items; the main thread delivers them as they come.
void BM_FluxDepuisAutreThread(benchmark::State& AEtat) {
  constexpr int kLot = 10000;
  TBouclePrincipale boucle;
  for (auto _ : AEtat) {
    int recus = 0;
    std::thread ouvrier([&boucle, &recus] {
      for (int i = 0; i < kLot; ++i) boucle.Poster([&recus] { ++recus; });
    });
    while (recus < kLot) boucle.TraiterUnEvenement(true);
    ouvrier.join();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kLot);
}
BENCHMARK(BM_FluxDepuisAutreThread)->UseRealTime()->Unit(benchmark::kMillisecond);

// One turn of the loop with nothing to dispatch: the pending check, the main-loop pass, the
// look for an event and the idle pass (which answers not Done, so the loop does not wait).
void BM_TourIdle(benchmark::State& AEtat) {
  TBouclePrincipale boucle;
  boucle.DefinirCrochetBouclePrincipale([] {});
  boucle.DefinirCrochetIdle([&boucle, &AEtat] {
    if (AEtat.KeepRunning()) return false;
    boucle.Quitter();
    return true;
  });
  boucle.Executer();
}
BENCHMARK(BM_TourIdle);

// The idle pass alone, as a nested wait runs it: a look for an event, then the idle hook.
void BM_PasseIdle(benchmark::State& AEtat) {
  TBouclePrincipale boucle;
  int passes = 0;
  boucle.DefinirCrochetIdle([&passes] {
    ++passes;
    return false;
  });
  for (auto _ : AEtat) boucle.TraiterUnMessage();
  benchmark::DoNotOptimize(passes);
}
BENCHMARK(BM_PasseIdle);

}  // namespace
}  // namespace calvane

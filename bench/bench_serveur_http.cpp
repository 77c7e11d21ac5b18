// Requests per second of the HTTP server on this machine: a 10 KB reply over kept-alive
// connections, with one or several clients at once.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "http/compression/CompresseurHttp.h"
#include "http/serveur/ServeurConnexionHttp.h"
#include "platform/httpapi/ClientHttpSimple.h"

namespace calvane {
namespace {

class TTraitementFichier : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override {
    AConnexion.SetContentType("application/pdf");  // not compressed, as a static file
    AConnexion.SetFluxReponse(std::make_unique<TMemoryStream>(std::string(10240, 'f')));
  }
};

// The server with its own main thread, for as long as the benchmark runs.
class TServeurEnFond {
 public:
  TServeurEnFond() {
    std::promise<uint16_t> port;
    auto futur = port.get_future();
    FThread = std::thread([this, &port] {
      TBouclePrincipale boucle;
      FBoucle = &boucle;
      TRef<TAiguilleurHttp> aiguilleur = Creer<TAiguilleurHttp>();
      aiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/fichier",
                              std::make_unique<TTraitementFichier>());
      TGestionnaireCompresseursHttp compresseurs;
      compresseurs.AjouterCompresseur(Creer<TZCompresseurHttp>());
      compresseurs.Actif = true;
      TServeurConnexionHttp serveur("http://+:0/", nullptr, &compresseurs, aiguilleur.get(),
                                    &boucle);
      serveur.SetActif(true);
      port.set_value(serveur.PortEcoute());
      boucle.Executer();
    });
    FPort = futur.get();
  }
  ~TServeurEnFond() {
    FBoucle->Quitter();
    FThread.join();
  }
  uint16_t Port() const { return FPort; }

 private:
  std::thread FThread;
  TBouclePrincipale* FBoucle = nullptr;
  uint16_t FPort = 0;
};

void BM_FichierDe10Ko(benchmark::State& AEtat) {
  static TServeurEnFond serveur;
  TClientHttpSimple client("127.0.0.1", serveur.Port());
  for (auto _ : AEtat) {
    client.EnvoyerBrut("GET /fichier HTTP/1.1\r\nHost: h\r\n\r\n");
    TReponseClientHttp reponse = client.LireReponse();
    if (reponse.Corps.size() != 10240) AEtat.SkipWithError("réponse incorrecte");
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_FichierDe10Ko)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The request queue alone, answered by a thread woken on each call: the listener's share.
void BM_FileSeule(benchmark::State& AEtat) {
  std::mutex verrou;
  std::condition_variable condition;
  bool reveil = false, fin = false;
  TFileRequetesHttp file({}, [&] {
    std::lock_guard<std::mutex> garde(verrou);
    reveil = true;
    condition.notify_one();
  });
  file.AjouterUrl("http://+:0/");
  file.Demarrer();
  std::thread repondeur([&] {
    while (true) {
      {
        std::unique_lock<std::mutex> garde(verrou);
        condition.wait(garde, [&] { return reveil || fin; });
        if (fin) return;
        reveil = false;
      }
      for (TAppelHttpApi& appel : file.RecupererAppels()) {
        TReponseHttpApi reponse;
        reponse.Corps = std::string(10240, 'f');
        file.EnvoyerReponse(appel.IdRequete, std::move(reponse));
      }
    }
  });
  TClientHttpSimple client("127.0.0.1", file.PortDuPrefixe("http://+:0/"));
  for (auto _ : AEtat) {
    client.EnvoyerBrut("GET /fichier HTTP/1.1\r\nHost: h\r\n\r\n");
    client.LireReponse();
  }
  {
    std::lock_guard<std::mutex> garde(verrou);
    fin = true;
    condition.notify_one();
  }
  repondeur.join();
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_FileSeule)->UseRealTime();

}  // namespace
}  // namespace calvane

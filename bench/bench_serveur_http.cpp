// Requests per second of the HTTP server on this machine: a 10 KB reply over kept-alive
// connections, with one or several clients at once; and a 10 KB script made again at each
// request, as a published file is, sent to a client that accepts deflate.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "http/compression/CompresseurHttp.h"
#include "http/mime/MIME.h"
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

// A script's bytes made again for each request, dated as a file is.
class TTraitementScript : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override {
    AConnexion.SetContentType(TTypesMIME::C_ApplicationJavascript());
    AConnexion.SetFluxReponse(std::make_unique<TMemoryStream>(Script()));
    AConnexion.SetLastModified(45000);
  }
  static const std::string& Script() {
    static const std::string script = [] {
      std::string texte;
      for (int i = 0; texte.size() < 10240; ++i)
        texte +=
            "function f" + std::to_string(i) + "(a) { return a * " + std::to_string(i) + "; }\n";
      return texte.substr(0, 10240);
    }();
    return script;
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
      aiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/script",
                              std::make_unique<TTraitementScript>());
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

void BM_ScriptDe10KoCompresse(benchmark::State& AEtat) {
  static TServeurEnFond serveur;
  TClientHttpSimple client("127.0.0.1", serveur.Port());
  for (auto _ : AEtat) {
    client.EnvoyerBrut("GET /script HTTP/1.1\r\nHost: h\r\nAccept-Encoding: deflate\r\n\r\n");
    TReponseClientHttp reponse = client.LireReponse();
    if (reponse.Corps.empty() || reponse.Entete("Content-Encoding") != "deflate")
      AEtat.SkipWithError("réponse incorrecte");
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_ScriptDe10KoCompresse)->Threads(1)->Threads(8)->UseRealTime();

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

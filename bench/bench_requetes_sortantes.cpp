// Outgoing HTTP exchanges waited for on the main thread, as the server's requests to other
// servers are: a small answer from a local server that keeps its connections alive, one
// exchange after the other.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/essai/ServeurEssai.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/attente/ImplAttenteRetourAsynchrone.h"
#include "shared/internet/ClientHttp.h"

namespace calvane {
namespace {

void BM_RequeteAttendueSurLaBoucle(benchmark::State& AEtat) {
  TServeurEssai serveur([](TConnexionEssai& c) {
    // Every request of the connection until the client closes it.
    while (!c.LireJusquA("\r\n\r\n").empty())
      c.Ecrire("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
  });
  TBouclePrincipale boucle;
  TClientHttp client(CreerAttenteRetourAsynchrone(boucle), "127.0.0.1", serveur.Port());
  for (auto _ : AEtat) {
    TRequeteHttp requete(client, "GET", "/", false, false, "HTTP/1.1");
    requete.Executer("", "", false);
    if (requete.Reponse() != "ok") AEtat.SkipWithError("réponse incorrecte");
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_RequeteAttendueSurLaBoucle)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace calvane

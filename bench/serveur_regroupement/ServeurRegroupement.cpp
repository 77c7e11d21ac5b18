// Serves a bundle of 20 scripts of 10 KB (about 200 KB) through the handler of the web client's
// declared files, for the load comparison with a static file (bench/charge_regroupement.sh):
//   serveur_regroupement PORT
// The bundle's address is "/E_1_C_0/Espace/script/Regroupement.js". It prints "port N" once it
// listens, and stops on SIGINT or SIGTERM.
#include <cstdio>
#include <string>

#include "bench/ClientWebBanc.h"
#include "bench/ServeurDeBanc.h"
#include "http/serveur/ServeurConnexionHttp.h"
#include "web/fichiers/TraitementRequeteFichierHttpPublie.h"

namespace calvane {
namespace {

int Executer(const std::string& APort) {
  TBouclePrincipale boucle;
  TServicesApplication::Installer(&boucle);
  TReglagesFichiersInternetEssai reglages;
  auto client = banc::CreerClientWebRegroupe(20, 10240);
  if (client->Declaration->ExisteFichiersIncorrects()) {
    std::fprintf(stderr, "%s\n", client->Declaration->GetMessageFichiersIncorrects().c_str());
    return 1;
  }
  TRef<TAiguilleurHttp> aiguilleur = Creer<TAiguilleurHttp>();
  aiguilleur->SetTraitementParDefaut(
      TypeGenreRequeteHttp::GRH_Get,
      std::make_unique<TTraitementRequeteFichierHttpPublie>(client->Declaration.get()));
  TServeurConnexionHttp serveur("http://+:" + APort + "/", nullptr, nullptr, aiguilleur.get(),
                                &boucle);
  return banc::ServirEnBanc(serveur, boucle, APort);
}

}  // namespace
}  // namespace calvane

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage : serveur_regroupement PORT\n");
    return 2;
  }
  return calvane::Executer(argv[1]);
}

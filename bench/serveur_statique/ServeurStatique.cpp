// Serves the files of one folder over HTTP with the server of the product, for load tests
// against other servers (bench/charge_contre_nginx.sh):
//   serveur_statique FOLDER PORT
// It prints "port N" once it listens, and stops on SIGINT or SIGTERM.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/ServeurDeBanc.h"
#include "http/routeur/TraitementRequeteHttpFichier.h"
#include "http/serveur/ServeurConnexionHttp.h"

namespace calvane {
namespace {

// A file of the folder named by the path under the route; nothing outside the folder.
class TTraitementDossier : public TTraitementRequeteHttpFichier {
 public:
  explicit TTraitementDossier(std::filesystem::path ADossier) : FDossier(std::move(ADossier)) {}
  std::string GetNomFichier(IConnexionHttp& AConnexion) override {
    std::string chemin = AConnexion.GetCheminSansPrefixe();
    if (chemin.empty() || chemin.find("..") != std::string::npos ||
        chemin.find('\\') != std::string::npos)
      return {};
    while (!chemin.empty() && chemin.front() == '/') chemin.erase(0, 1);
    return (FDossier / chemin).string();
  }

 private:
  std::filesystem::path FDossier;
};

int Executer(const std::string& ADossier, const std::string& APort) {
  TBouclePrincipale boucle;
  TServicesApplication::Installer(&boucle);
  TRef<TAiguilleurHttp> aiguilleur = Creer<TAiguilleurHttp>();
  aiguilleur->SetTraitementParDefaut(TypeGenreRequeteHttp::GRH_Get,
                                     std::make_unique<TTraitementDossier>(ADossier));
  TServeurConnexionHttp serveur("http://+:" + APort + "/", nullptr, nullptr, aiguilleur.get(),
                                &boucle);
  return banc::ServirEnBanc(serveur, boucle, APort);
}

}  // namespace
}  // namespace calvane

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage : serveur_statique DOSSIER PORT\n");
    return 2;
  }
  return calvane::Executer(argv[1], argv[2]);
}

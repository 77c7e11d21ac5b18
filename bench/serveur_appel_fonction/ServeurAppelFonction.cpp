// Answers POST "/appelfonction/" with the product's function-call handler, on either web-spaces
// server, for load tests (bench/charge_appel_fonction.sh):
//   serveur_appel_fonction api|brisquel PORT
// The session layer is a stand-in that answers every call at once, so that the load measures
// the server, the handler, the JSON of the call and the blacklist check. It prints "port N"
// once it listens, and stops on SIGINT or SIGTERM.
#include <cstdio>
#include <string>

#include "bench/ArretSurSignal.h"
#include "bench/PublicationEspacesBanc.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "http/blacklist/BlackListServeurHttp.h"
#include "http/brisquel/QsServeurHttp.h"
#include "http/espaces/TraitementRequeteAppelFonction.h"
#include "http/serveur/ServeurConnexionHttp.h"

namespace calvane {
namespace {

// Every call gets the same small reply, as a session would for a short consultation.
class TAnalyseImmediate : public TObjetInterfacable, public virtual IAnalyseRequeteXML {
  CALVANE_INTERFACES(TObjetInterfacable, IAnalyseRequeteXML)

 public:
  TRef<ISessionHttpEspace> ObtenirSession(uint32_t) override { return nullptr; }
  void SupprimerSession(uint32_t) override {}
  void Polling(IConnexionHttp&, TParametresRequetePolling&) override {}
  std::string UploadFichier(IConnexionHttp&, uint32_t, std::unique_ptr<TFluxSerialisable>,
                            const std::string&, const std::string&, const std::string&,
                            const std::string&) override {
    return {};
  }
  std::string AppelFonction(IConnexionHttp&, TParametresAppelFonction& AParametres) override {
    return "{\"nom\":\"" + AParametres.Nom +
           "\",\"session\":" + std::to_string(AParametres.NumeroSession) +
           ",\"donneesSec\":{\"ok\":true}}";
  }
  bool VerifierPost(IConnexionHttp&) override { return true; }
};

int Executer(const std::string& AMode, const std::string& APort) {
  TBouclePrincipale boucle;
  TServicesApplication::Installer(&boucle);
  TSingletonDictionnaireExtensions::Ajouter<IGestionPublicationServeurHttpEspaces>(
      Creer<banc::TPublicationEspacesBanc>());
  TSingletonDictionnaireExtensions::Ajouter<IBlackListServeurHttp>(
      Creer<TBlackListServeurHttp>(nullptr));
  TRef<TAiguilleurHttp> aiguilleur = Creer<TAiguilleurHttp>();
  aiguilleur->AjouterFiltre(
      std::make_unique<TFiltreRequeteAppelFonction>(TypeGenreRequeteHttp::GRH_Post),
      std::make_unique<TTraitementRequeteAppelFonction>(Creer<TAnalyseImmediate>()));
  TGestionnaireCompresseursHttp compresseurs;
  uint16_t port = 0;
  std::unique_ptr<TServeurConnexionHttp> api;
  std::unique_ptr<TQsServeurHttp> brisquel;
  if (AMode == "api") {
    api = std::make_unique<TServeurConnexionHttp>("http://+:" + APort + "/", nullptr, &compresseurs,
                                                  aiguilleur.get(), &boucle);
    api->ModeConnexion = 1;  // keep-alive, as wrk expects
    api->SetActif(true);
    if (api->GetActif()) port = api->PortEcoute();
  } else if (AMode == "brisquel") {
    brisquel =
        std::make_unique<TQsServeurHttp>(aiguilleur.get(), &compresseurs, nullptr, boucle.Poste());
    brisquel->Port = APort;
    brisquel->Adresse = "127.0.0.1";
    brisquel->ModeConnexion = 1;
    try {
      brisquel->Start();
      port = brisquel->PortEcoute();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
  }
  if (port == 0) {
    std::fprintf(stderr, "écoute impossible (%s) sur le port %s\n", AMode.c_str(), APort.c_str());
    TServicesApplication::Installer(nullptr);
    return 1;
  }
  std::printf("port %u\n", port);
  std::fflush(stdout);
  banc::ServirJusquAuSignal(boucle);
  if (api) api->SetActif(false);
  if (brisquel) brisquel->Stop();
  brisquel.reset();
  TSingletonDictionnaireExtensions::Finaliser();
  TServicesApplication::Installer(nullptr);
  return 0;
}

}  // namespace
}  // namespace calvane

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage : serveur_appel_fonction api|brisquel PORT\n");
    return 2;
  }
  return calvane::Executer(argv[1], argv[2]);
}

// Authenticated calls of the web spaces: 256 sessions logged in by challenge call a read
// request in turn through the listener; beside them, the same server's 1 KB static file.
// Each reports requests per second and its 99th percentile latency.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "bench/PageEspaceEleveBanc.h"
#include "bench/PublicationEspacesBanc.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "http/espaces/I_GestionPublicationServeurHttpEspaces.h"
#include "http/espaces/TraitementRequeteAppelFonction.h"
#include "http/serveur/ServeurConnexionHttp.h"
#include "platform/httpapi/ClientHttpSimple.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"

namespace calvane {
namespace {

using essai::RepondreChallengeEssai;

constexpr int KSessionsBanc = 256;

class TFichierBanc : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override {
    AConnexion.SetContentType("application/pdf");
    AConnexion.SetFluxReponse(std::make_unique<TMemoryStream>(std::string(1024, 'f')));
  }
};

// The server, its school base and its main loop on a thread of their own.
class TServeurEspacesBanc {
 public:
  TServeurEspacesBanc() {
    std::promise<uint16_t> port;
    auto futur = port.get_future();
    FThread = std::thread([this, &port] {
      TBouclePrincipale boucle;
      FBoucle = &boucle;
      essai::TBaseEspacesEssai base;
      auto publication = Creer<banc::TPublicationEspacesBanc>();
      TSingletonDictionnaireExtensions::Ajouter<IGestionPublicationServeurHttpEspaces>(publication);
      auto registre = Creer<essai::TRegistreScolaireEssai>(*base.Base, THorlogeSessions::Systeme());
      registre->Requetes->Publies = {TypeGenreEspace::Espace_Eleve};
      registre->Requetes->Onglets[TypeGenreEspace::Espace_Eleve] = {7, 16};
      TOptionsDialogueHttp options;
      options.ChiffrementNumeroRessource = true;
      auto analyse =
          Creer<TAnalyseRequeteXML>(nullptr, options, &CleRsaEssai(), TEtapesSessions::Scolaires());
      analyse->SetGestionnaireRequetes(registre);
      auto aiguilleur = Creer<TAiguilleurHttp>();
      aiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/eleve.html",
                              std::make_unique<banc::TPageEspaceEleveBanc>(*analyse));
      aiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/fichier",
                              std::make_unique<TFichierBanc>());
      aiguilleur->AjouterFiltre(
          std::make_unique<TFiltreRequeteAppelFonction>(TypeGenreRequeteHttp::GRH_Post),
          std::make_unique<TTraitementRequeteAppelFonction>(analyse));
      TServeurConnexionHttp serveur("http://+:0/", nullptr, nullptr, aiguilleur.get(), &boucle);
      serveur.SetActif(true);
      port.set_value(serveur.PortEcoute());
      boucle.Executer();
    });
    FPort = futur.get();
  }
  ~TServeurEspacesBanc() {
    FBoucle->Quitter();
    FThread.join();
  }
  uint16_t Port() const { return FPort; }

 private:
  std::thread FThread;
  TBouclePrincipale* FBoucle = nullptr;
  uint16_t FPort = 0;
};

TServeurEspacesBanc& ServeurBanc() {
  static TServeurEspacesBanc serveur;
  return serveur;
}

std::string PosterBanc(TClientHttpSimple& AClient, const std::string& AChemin,
                       const std::string& ACorps) {
  AClient.EnvoyerBrut("POST " + AChemin + " HTTP/1.1\r\nHost: h\r\nContent-Length: " +
                      std::to_string(ACorps.size()) + "\r\n\r\n" + ACorps);
  return AClient.LireReponse().Corps;
}

boost::json::object AppelerBanc(TClientHttpSimple& AConnexion, TClientEssai& AClient,
                                const std::string& ANom, const boost::json::object& ADonnees,
                                const std::string& ACleOrdre) {
  std::string corps =
      PosterBanc(AConnexion, AClient.Chemin(ACleOrdre), AClient.Corps(ANom, ADonnees, ACleOrdre));
  AClient.Compteur += 2;
  boost::json::object racine = boost::json::parse(corps).as_object();
  if (!racine.contains("donneesSec")) return {};
  // What the handler answered lies under "donnees" of the reply data.
  return TClientEssai::Reponse(
      boost::json::parse(TClientEssai::Dechiffrer(std::string(racine["donneesSec"].as_string()),
                                                  AClient.Cle, AClient.Vecteur, true))
          .as_object());
}

// The 256 logged-in browsers, once for the process.
std::vector<TClientEssai>& SessionsBanc() {
  static std::vector<TClientEssai> sessions = [] {
    std::vector<TClientEssai> liste;
    TClientHttpSimple connexion("127.0.0.1", ServeurBanc().Port());
    const std::string cle = "élodie.martinSecret1";
    for (int i = 0; i < KSessionsBanc; ++i) {
      TClientEssai client;
      connexion.EnvoyerBrut("GET /eleve.html HTTP/1.1\r\nHost: h\r\n\r\n");
      client.Session = static_cast<uint32_t>(std::stoul(connexion.LireReponse().Corps));
      boost::json::object premier;
      premier["Uuid"] = UuidEssai("VecteurBanc00000");
      std::string corps = client.Corps("FonctionParametres", premier, "");
      PosterBanc(connexion, client.Chemin(""), corps);
      client.Vecteur = "VecteurBanc00000";
      client.Compteur += 2;
      boost::json::object identification;
      identification["Identifiant"] = "élodie.martin";
      boost::json::object challenge =
          AppelerBanc(connexion, client, "Identification", identification, "");
      boost::json::object reponse;
      reponse["Challenge"] = RepondreChallengeEssai(
          std::string(challenge.at("Challenge").as_string()), cle, client.Vecteur);
      boost::json::object authentification =
          AppelerBanc(connexion, client, "Authentification", reponse, "");
      client.Cle = TClientEssai::Dechiffrer(std::string(authentification.at("Cle").as_string()),
                                            cle, client.Vecteur);
      liste.push_back(client);
    }
    return liste;
  }();
  return sessions;
}

void RapporterLatences(benchmark::State& AEtat, std::vector<double>& ALatences) {
  if (ALatences.empty()) return;
  std::sort(ALatences.begin(), ALatences.end());
  AEtat.counters["p99_us"] = ALatences[ALatences.size() * 99 / 100];
  AEtat.SetItemsProcessed(AEtat.iterations());
}

void BM_AppelLectureAuthentifie256Sessions(benchmark::State& AEtat) {
  std::vector<TClientEssai>& sessions = SessionsBanc();
  TClientHttpSimple connexion("127.0.0.1", ServeurBanc().Port());
  std::vector<double> latences;
  size_t suivante = 0;
  for (auto _ : AEtat) {
    TClientEssai& client = sessions[suivante++ % sessions.size()];
    auto debut = std::chrono::steady_clock::now();
    boost::json::object reponse = AppelerBanc(connexion, client, "LireUtilisateur", {}, client.Cle);
    latences.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut)
            .count());
    if (!reponse.contains("Utilisateur")) AEtat.SkipWithError("appel refusé");
  }
  RapporterLatences(AEtat, latences);
}
BENCHMARK(BM_AppelLectureAuthentifie256Sessions)->UseRealTime();

void BM_FichierStatique1Ko(benchmark::State& AEtat) {
  TClientHttpSimple connexion("127.0.0.1", ServeurBanc().Port());
  std::vector<double> latences;
  for (auto _ : AEtat) {
    auto debut = std::chrono::steady_clock::now();
    connexion.EnvoyerBrut("GET /fichier HTTP/1.1\r\nHost: h\r\n\r\n");
    if (connexion.LireReponse().Corps.size() != 1024) AEtat.SkipWithError("réponse incorrecte");
    latences.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut)
            .count());
  }
  RapporterLatences(AEtat, latences);
}
BENCHMARK(BM_FichierStatique1Ko)->UseRealTime();

}  // namespace
}  // namespace calvane

// Load generator of the enciphered calls (bench/charge_appels_chiffres.sh): CONNECTIONS
// browsers, each on a connection of its own, open a session of the pupils' space and log in
// (challenge and key), then call a consultation over and over for SECONDS; then the same
// connections fetch a static file of the same size as the call's reply for as long. It prints
// the calls per second and the p50 and p99 latencies of both, and their ratio.
//   charge_espaces_chiffres PORT FOLDER CONNECTIONS SECONDS
// FOLDER is the server's: its cle.rsa enciphers the vectors, and the file is written there.
// Given the server's process number (PID), it also prints the server's processor time per
// request of each load, user and system apart: unlike the rates, it holds on a busy machine.
//   charge_espaces_chiffres PORT FOLDER CONNECTIONS SECONDS [PID]
// With CHARGE_DEFLATE=1 in the environment, the calls accept deflate as a browser does, and the
// replies that come so are inflated.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/compression/Deflate.h"
#include "platform/httpapi/ClientHttpSimple.h"
#include "platform/threads/CoeursDisponibles.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"

namespace calvane {
namespace {

using Horloge = std::chrono::steady_clock;

std::string Poster(TClientHttpSimple& AConnexion, const std::string& AChemin,
                   const std::string& ACorps) {
  const char* deflate = std::getenv("CHARGE_DEFLATE");
  const bool accepte = deflate && std::string_view(deflate) == "1";
  AConnexion.EnvoyerBrut("POST " + AChemin + " HTTP/1.1\r\nHost: h\r\n" +
                         (accepte ? "Accept-Encoding: gzip, deflate\r\n" : "") +
                         "Content-Length: " + std::to_string(ACorps.size()) + "\r\n\r\n" + ACorps);
  TReponseClientHttp reponse = AConnexion.LireReponse();
  if (reponse.Entete("Content-Encoding") == "deflate") return InflateBrut(reponse.Corps, 1 << 20);
  return std::move(reponse.Corps);
}

// Parameters at the root of the deciphered request and under "donnees", where either form of
// the request looks for them.
boost::json::object Parametres(boost::json::object AParametres) {
  boost::json::object donnees = AParametres;
  AParametres["donnees"] = std::move(donnees);
  return AParametres;
}

boost::json::object Appeler(TClientHttpSimple& AConnexion, TClientEssai& AClient,
                            const std::string& ANom, const boost::json::object& ADonnees,
                            const std::string& ACleOrdre, size_t* ATailleReponse = nullptr) {
  std::string corps =
      Poster(AConnexion, AClient.Chemin(ACleOrdre), AClient.Corps(ANom, ADonnees, ACleOrdre));
  if (ATailleReponse) *ATailleReponse = corps.size();
  AClient.Compteur += 2;
  boost::json::object racine = boost::json::parse(corps).as_object();
  if (!racine.contains("donneesSec")) return {};
  boost::json::object reponse =
      boost::json::parse(TClientEssai::Dechiffrer(std::string(racine["donneesSec"].as_string()),
                                                  AClient.Cle, AClient.Vecteur, true))
          .as_object();
  // The reply's values lie under "donnees", beside its name.
  if (boost::json::value* donnees = reponse.if_contains("donnees"); donnees && donnees->is_object())
    return std::move(donnees->as_object());
  return reponse;
}

std::string Uuid(const TCleRsaEspaces& ACle, const std::string& AVecteur) {
  std::vector<uint8_t> bloc =
      ChiffrerRsa(std::vector<uint8_t>(AVecteur.begin(), AVecteur.end()),
                  ACle.ExposantPublic.data(), TCleRsaEspaces::KMots, ACle.Module.data());
  return EncoderBase64(std::string_view(reinterpret_cast<const char*>(bloc.data()), bloc.size()));
}

// A session of the pupil, logged in by challenge over the connection.
TClientEssai OuvrirSession(TClientHttpSimple& AConnexion, const TCleRsaEspaces& ACle) {
  TClientEssai client;
  AConnexion.EnvoyerBrut("GET /eleve.html HTTP/1.1\r\nHost: h\r\n\r\n");
  client.Session = static_cast<uint32_t>(std::stoul(AConnexion.LireReponse().Corps));
  const std::string vecteur = "VecteurCharge000";
  boost::json::object premier;
  premier["Uuid"] = Uuid(ACle, vecteur);
  Poster(AConnexion, client.Chemin(""),
         client.Corps("FonctionParametres", Parametres(premier), ""));
  client.Vecteur = vecteur;
  client.Compteur += 2;
  const std::string motDePasse = "élodie.martinSecret1";
  boost::json::object identification;
  identification["Identifiant"] = "élodie.martin";
  boost::json::object challenge =
      Appeler(AConnexion, client, "Identification", Parametres(identification), "");
  boost::json::object reponse;
  reponse["Challenge"] = essai::RepondreChallengeEssai(
      std::string(challenge.at("Challenge").as_string()), motDePasse, client.Vecteur);
  boost::json::object authentification =
      Appeler(AConnexion, client, "Authentification", Parametres(reponse), "");
  client.Cle = TClientEssai::Dechiffrer(std::string(authentification.at("Cle").as_string()),
                                        motDePasse, client.Vecteur);
  return client;
}

// User and system processor seconds of a process so far, and of its main thread alone (the one
// that runs every call); zeros when they cannot be read.
struct TTempsProcesseur {
  double Utilisateur = 0;
  double Systeme = 0;
  double FilPrincipal = 0;
};

TTempsProcesseur LireTempsStat(const std::string& AChemin) {
  TTempsProcesseur temps;
  std::ifstream fichier(AChemin);
  std::string ligne;
  if (!std::getline(fichier, ligne)) return temps;
  // The command may hold spaces: the fields are counted from after its closing parenthesis.
  const size_t fin = ligne.rfind(')');
  if (fin == std::string::npos) return temps;
  std::istringstream champs(ligne.substr(fin + 2));
  std::string champ;
  // State is field 3; utime and stime are fields 14 and 15.
  for (int i = 3; i < 14 && champs >> champ; ++i) {
  }
  unsigned long long utilisateur = 0, systeme = 0;
  if (!(champs >> utilisateur >> systeme)) return temps;
  const double tops = static_cast<double>(sysconf(_SC_CLK_TCK));
  temps.Utilisateur = static_cast<double>(utilisateur) / tops;
  temps.Systeme = static_cast<double>(systeme) / tops;
  return temps;
}

TTempsProcesseur LireTempsProcesseur(long APid) {
  if (APid <= 0) return {};
  const std::string processus = "/proc/" + std::to_string(APid);
  TTempsProcesseur temps = LireTempsStat(processus + "/stat");
  // The main thread's number is the process's.
  const TTempsProcesseur principal =
      LireTempsStat(processus + "/task/" + std::to_string(APid) + "/stat");
  temps.FilPrincipal = principal.Utilisateur + principal.Systeme;
  return temps;
}

struct TMesure {
  double ParSeconde = 0;
  double P50Ms = 0;
  double P99Ms = 0;
  size_t Erreurs = 0;
  size_t Requetes = 0;
  // The server's processor time over the load, when its process number is known.
  TTempsProcesseur Serveur;
  // The generator's own, and the cores it may run on: a generator near its cores' whole time
  // measures itself, not the server.
  TTempsProcesseur Generateur;
  double Secondes = 0;
};

// Every connection runs ATravail over and over for ADuree; the latencies of all of them.
template <class Travail>
TMesure Charger(int AConnexions, std::chrono::seconds ADuree, long APidServeur, Travail ATravail) {
  std::vector<std::vector<double>> latences(static_cast<size_t>(AConnexions));
  std::atomic<size_t> erreurs{0};
  std::barrier depart(AConnexions + 1);
  std::atomic<bool> fin{false};
  std::vector<std::thread> fils;
  for (int i = 0; i < AConnexions; ++i)
    fils.emplace_back([&, i] {
      auto& mesures = latences[static_cast<size_t>(i)];
      depart.arrive_and_wait();
      while (!fin) {
        const auto debut = Horloge::now();
        if (!ATravail(i)) ++erreurs;
        mesures.push_back(
            std::chrono::duration<double, std::milli>(Horloge::now() - debut).count());
      }
    });
  const TTempsProcesseur avant = LireTempsProcesseur(APidServeur);
  const TTempsProcesseur avantGenerateur = LireTempsProcesseur(getpid());
  depart.arrive_and_wait();
  const auto debut = Horloge::now();
  std::this_thread::sleep_for(ADuree);
  fin = true;
  for (auto& fil : fils) fil.join();
  const TTempsProcesseur apres = LireTempsProcesseur(APidServeur);
  const TTempsProcesseur apresGenerateur = LireTempsProcesseur(getpid());
  const double secondes = std::chrono::duration<double>(Horloge::now() - debut).count();
  std::vector<double> toutes;
  for (auto& mesures : latences) toutes.insert(toutes.end(), mesures.begin(), mesures.end());
  std::sort(toutes.begin(), toutes.end());
  TMesure mesure;
  mesure.Erreurs = erreurs;
  mesure.Requetes = toutes.size();
  mesure.Serveur = {apres.Utilisateur - avant.Utilisateur, apres.Systeme - avant.Systeme,
                    apres.FilPrincipal - avant.FilPrincipal};
  mesure.Generateur = {apresGenerateur.Utilisateur - avantGenerateur.Utilisateur,
                       apresGenerateur.Systeme - avantGenerateur.Systeme, 0};
  mesure.Secondes = secondes;
  if (toutes.empty()) return mesure;
  mesure.ParSeconde = static_cast<double>(toutes.size()) / secondes;
  mesure.P50Ms = toutes[toutes.size() / 2];
  mesure.P99Ms = toutes[toutes.size() * 99 / 100];
  return mesure;
}

void Afficher(const char* ANom, const TMesure& AMesure) {
  std::printf("%-28s %10.0f /s   p50 %7.2f ms   p99 %7.2f ms   erreurs %zu\n", ANom,
              AMesure.ParSeconde, AMesure.P50Ms, AMesure.P99Ms, AMesure.Erreurs);
  if (AMesure.Requetes == 0) return;
  const double parRequete = 1e6 / static_cast<double>(AMesure.Requetes);
  const TTempsProcesseur& generateur = AMesure.Generateur;
  const double tempsGenerateur = generateur.Utilisateur + generateur.Systeme;
  if (const uint32_t coeurs = CoeursDisponibles(); AMesure.Secondes > 0)
    std::printf("%-28s generator CPU per request %7.1f us, %3.0f %% of its %u cores\n", "",
                tempsGenerateur * parRequete, 100 * tempsGenerateur / (AMesure.Secondes * coeurs),
                coeurs);
  const TTempsProcesseur& serveur = AMesure.Serveur;
  if (serveur.Utilisateur + serveur.Systeme <= 0) return;
  std::printf(
      "%-28s server CPU per request %7.1f us (user %6.1f, system %6.1f; main thread %6.1f)\n", "",
      (serveur.Utilisateur + serveur.Systeme) * parRequete, serveur.Utilisateur * parRequete,
      serveur.Systeme * parRequete, serveur.FilPrincipal * parRequete);
}

int Executer(uint16_t APort, const std::string& ADossier, int AConnexions, int ASecondes,
             long APidServeur) {
  const TCleRsaEspaces cle = TCleRsaEspaces::ChargerOuCreer(ADossier + "/cle.rsa");
  std::vector<std::unique_ptr<TClientHttpSimple>> connexions;
  std::vector<TClientEssai> sessions(static_cast<size_t>(AConnexions));
  for (int i = 0; i < AConnexions; ++i)
    connexions.push_back(std::make_unique<TClientHttpSimple>("127.0.0.1", APort));
  // The logins, all connections at once.
  {
    std::vector<std::thread> fils;
    std::atomic<int> echecs{0};
    const auto debut = Horloge::now();
    for (int i = 0; i < AConnexions; ++i)
      fils.emplace_back([&, i] {
        try {
          sessions[static_cast<size_t>(i)] =
              OuvrirSession(*connexions[static_cast<size_t>(i)], cle);
        } catch (const std::exception& AErreur) {
          if (echecs++ == 0) std::fprintf(stderr, "connexion refusée : %s\n", AErreur.what());
        }
      });
    for (auto& fil : fils) fil.join();
    if (echecs > 0) return 1;
    std::printf("%d sessions logged in in %.0f ms\n", AConnexions,
                std::chrono::duration<double, std::milli>(Horloge::now() - debut).count());
  }
  // The server counts its main loop's turns as the calls' from now on.
  connexions[0]->EnvoyerBrut("GET /debut-appels HTTP/1.1\r\nHost: h\r\n\r\n");
  connexions[0]->LireReponse();
  size_t taille = 0;
  {
    TClientEssai& client = sessions[0];
    if (!Appeler(*connexions[0], client, "LireUtilisateur", {}, client.Cle, &taille)
             .contains("Utilisateur")) {
      std::fprintf(stderr, "la consultation est refusée\n");
      return 1;
    }
  }
  const auto duree = std::chrono::seconds(ASecondes);
  TMesure appels = Charger(AConnexions, duree, APidServeur, [&](int AIndice) {
    TClientEssai& client = sessions[static_cast<size_t>(AIndice)];
    try {
      return Appeler(*connexions[static_cast<size_t>(AIndice)], client, "LireUtilisateur", {},
                     client.Cle)
          .contains("Utilisateur");
    } catch (const std::exception&) {
      return false;
    }
  });
  std::ofstream(ADossier + "/reponse.bin", std::ios::binary) << std::string(taille, 'f');
  TMesure fichier = Charger(AConnexions, duree, APidServeur, [&](int AIndice) {
    TClientHttpSimple& connexion = *connexions[static_cast<size_t>(AIndice)];
    try {
      connexion.EnvoyerBrut("GET /fichiers/reponse.bin HTTP/1.1\r\nHost: h\r\n\r\n");
      return connexion.LireReponse().Corps.size() == taille;
    } catch (const std::exception&) {
      return false;
    }
  });
  std::printf("%d connections, %d s each, a reply of %zu bytes\n", AConnexions, ASecondes, taille);
  Afficher("enciphered calls", appels);
  Afficher("static file, same size", fichier);
  std::printf("ratio calls / file: %.2f\n",
              fichier.ParSeconde > 0 ? appels.ParSeconde / fichier.ParSeconde : 0);
  const double cpuAppel = (appels.Serveur.Utilisateur + appels.Serveur.Systeme) /
                          static_cast<double>(std::max<size_t>(appels.Requetes, 1));
  const double cpuFichier = (fichier.Serveur.Utilisateur + fichier.Serveur.Systeme) /
                            static_cast<double>(std::max<size_t>(fichier.Requetes, 1));
  if (cpuFichier > 0)
    std::printf("server CPU per request, calls / file: %.2f\n", cpuAppel / cpuFichier);
  return appels.Erreurs + fichier.Erreurs > 0 ? 1 : 0;
}

}  // namespace
}  // namespace calvane

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::fprintf(stderr,
                 "usage : charge_espaces_chiffres PORT DOSSIER CONNEXIONS SECONDES [PID]\n");
    return 2;
  }
  return calvane::Executer(static_cast<uint16_t>(std::stoul(argv[1])), argv[2], std::stoi(argv[3]),
                           std::stoi(argv[4]), argc == 6 ? std::stol(argv[5]) : 0);
}

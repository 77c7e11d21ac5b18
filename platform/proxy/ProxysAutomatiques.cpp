#include "platform/proxy/ProxysAutomatiques.h"

#include <unistd.h>

#include <exception>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/processus/ProgrammeLance.h"

namespace calvane {

namespace {

constexpr size_t KNombreMaxProxys = 16;
constexpr size_t KLongueurMaxProxy = 2048;
constexpr size_t KTailleMaxReponse = 64 * 1024;
// A configuration file is fetched and run: bounded like a request.
constexpr std::chrono::seconds KDelaiMax{32};

// The library's own command: it runs in a process of its own, where the configuration is its
// environment and its script engine stays out of this program.
constexpr const char* KCommandeProxy = "/usr/bin/proxy";
// The library's script engine at times crashes while the command exits, after the answer was
// written: with its output line-buffered the answer is out before that, and a command that died
// before answering is run again.
constexpr const char* KCommandeLigneParLigne = "/usr/bin/stdbuf";
constexpr int KNombreMaxEssais = 3;

struct TReponseCommande {
  std::optional<std::string> Ligne;
  bool Plantee = false;
};

// The answer's first line once whole, whether or not the command crashed after writing it.
TReponseCommande PremiereLigne(const std::string& AUrl, const std::string& AConfiguration) {
  std::vector<std::string> commande{KCommandeProxy, AUrl};
  if (::access(KCommandeLigneParLigne, X_OK) == 0)
    commande.insert(commande.begin(), {KCommandeLigneParLigne, "-oL"});
  TProgrammeLance programme(commande, {{"http_proxy", AConfiguration},
                                       {"https_proxy", AConfiguration},
                                       {"HTTP_PROXY", ""},
                                       {"HTTPS_PROXY", ""},
                                       {"no_proxy", ""},
                                       {"NO_PROXY", ""}});
  const std::optional<int> code = programme.AttendreFin(KDelaiMax);
  if (!code) return {};
  const bool plantee = *code == TProgrammeLance::KCodeSignal;
  if (*code != 0 && !plantee) return {};
  const std::string sortie = programme.Sortie().substr(0, KTailleMaxReponse);
  const size_t finLigne = sortie.find('\n');
  if (finLigne == std::string::npos) return {std::nullopt, plantee};
  return {sortie.substr(0, finLigne), plantee};
}

}  // namespace

std::vector<std::string> ProxysPourUrl(const std::string& AUrl, const std::string& AConfiguration) {
  std::vector<std::string> proxys;
  if (AUrl.empty() || AConfiguration.empty()) return proxys;
  if (::access(KCommandeProxy, X_OK) != 0) return proxys;
  TReponseCommande reponse;
  try {
    for (int essai = 0; essai < KNombreMaxEssais; ++essai) {
      reponse = PremiereLigne(AUrl, AConfiguration);
      if (reponse.Ligne || !reponse.Plantee) break;
    }
  } catch (const std::exception&) {
    return proxys;
  }
  if (!reponse.Ligne) return proxys;
  // One line per URL, its proxies separated by blanks.
  std::istringstream mots(*reponse.Ligne);
  for (std::string proxy; mots >> proxy && proxys.size() < KNombreMaxProxys;)
    if (proxy.size() <= KLongueurMaxProxy) proxys.push_back(proxy);
  return proxys;
}

}  // namespace calvane

#include "platform/proxy/ProxysAutomatiques.h"

#include <unistd.h>

#include <exception>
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

}  // namespace

std::vector<std::string> ProxysPourUrl(const std::string& AUrl, const std::string& AConfiguration) {
  std::vector<std::string> proxys;
  if (AUrl.empty() || AConfiguration.empty()) return proxys;
  const std::string commande = KCommandeProxy;
  if (::access(commande.c_str(), X_OK) != 0) return proxys;
  std::string sortie;
  try {
    TProgrammeLance programme({commande, AUrl}, {{"http_proxy", AConfiguration},
                                                 {"https_proxy", AConfiguration},
                                                 {"HTTP_PROXY", ""},
                                                 {"HTTPS_PROXY", ""},
                                                 {"no_proxy", ""},
                                                 {"NO_PROXY", ""}});
    if (programme.AttendreFin(KDelaiMax) != 0) return proxys;
    sortie = programme.Sortie().substr(0, KTailleMaxReponse);
  } catch (const std::exception&) {
    return proxys;
  }
  // One line per URL, its proxies separated by blanks.
  std::istringstream mots(sortie.substr(0, sortie.find('\n')));
  for (std::string proxy; mots >> proxy && proxys.size() < KNombreMaxProxys;)
    if (proxy.size() <= KLongueurMaxProxy) proxys.push_back(proxy);
  return proxys;
}

}  // namespace calvane

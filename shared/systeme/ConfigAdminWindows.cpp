#include "shared/systeme/ConfigAdminWindows.h"

#include <charconv>

#include "platform/registre/MagasinCles.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

namespace {

constexpr const char* KCleProxy = "SOFTWARE\\Quelm\\ProxyHttp";
// The access-denied code of the request layer's messages.
constexpr uint32_t KAccesRefuse = 5;

TMagasinCles Magasin() {
  return TMagasinCles(FichierRacineRegistre("machine"));
}

}  // namespace

void LireProxyWinHttp(TypeInfoProxyHttp& AInfoProxy) {
  AInfoProxy = {};
  try {
    const TMagasinCles magasin = Magasin();
    const std::string genre = magasin.LireValeur(KCleProxy, "GenreConfig").value_or("0");
    uint32_t valeur = 0;
    std::from_chars(genre.data(), genre.data() + genre.size(), valeur);
    AInfoProxy.GenreConfig = valeur;
    AInfoProxy.ServeurProxy = magasin.LireValeur(KCleProxy, "ServeurProxy").value_or("");
    AInfoProxy.PasDeProxyPour = magasin.LireValeur(KCleProxy, "PasDeProxyPour").value_or("");
  } catch (const std::exception&) {
    throw EExceptionWinhttp(KAccesRefuse);
  }
}

bool EcrireProxyWinHttp(const TypeInfoProxyHttp& AInfoProxy) {
  try {
    TMagasinCles magasin = Magasin();
    magasin.EcrireValeur(KCleProxy, "GenreConfig", std::to_string(AInfoProxy.GenreConfig));
    magasin.EcrireValeur(KCleProxy, "ServeurProxy", AInfoProxy.ServeurProxy);
    magasin.EcrireValeur(KCleProxy, "PasDeProxyPour", AInfoProxy.PasDeProxyPour);
  } catch (const std::exception&) {
    throw EExceptionWinhttp(KAccesRefuse);
  }
  return true;
}

}  // namespace calvane

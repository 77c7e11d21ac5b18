/*
 * Decides whether and where the administration console listens, from the command line and the
 * stored settings, and builds its listening address.
 */
#include "application/serveur/ConsoleAdministration.h"

namespace calvane {

TypeEcouteConsole ChoisirEcouteConsole(const TLigneDeCommande& ALigne,
                                       IGestionParametresServiceWebAdmin* AParametres,
                                       const std::string& APortDefaut) {
  TypeEcouteConsole ecoute{true, APortDefaut};
  std::string port;
  if (ALigne.ValeurParam("Port", port) && !port.empty()) ecoute.Port = port;
  // The stored port is applied last, so it wins: "Port" 8080 with a stored 9000 gives 9000, and
  // with an empty stored port 8080 stays.
  if (AParametres) {
    ecoute.Ecoute = AParametres->GetAdministrable();
    std::string portStocke;
    AParametres->GetPortTcp(portStocke);
    if (!portStocke.empty()) ecoute.Port = portStocke;
  }
  return ecoute;
}

std::string AdresseEcouteConsole(const std::string& APort, const std::string& ARacine) {
  return "http://+:" + APort + ARacine + "/";
}

}  // namespace calvane

#pragma once

#include <string>

#include "application/administration/ParametresServiceWebAdmin.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "shared/application/LigneDeCommande.h"

namespace calvane {

// The root of the administration console's addresses.
inline constexpr const char* KRacineConsoleAdministration = "/calvane/administration/serveurhttp";
// The console's port when neither the command line nor the settings give one.
inline constexpr const char* KPortConsoleParDefaut = "80";

// Whether the console listens, and on which port.
struct TypeEcouteConsole {
  bool Ecoute = false;
  std::string Port;
};

// The port is the command line's "Port" when given, else APortDefaut. With web-administration
// settings, the console listens only when they say it is administrable, and their non-empty
// port replaces the other one.
TypeEcouteConsole ChoisirEcouteConsole(const TLigneDeCommande& ALigne,
                                       IGestionParametresServiceWebAdmin* AParametres,
                                       const std::string& APortDefaut);

// "http://+:<port><root>/", the address the console listens on.
std::string AdresseEcouteConsole(const std::string& APort, const std::string& ARacine);

// The administration console host as the server's start and stop steps drive it.
struct IHoteConsoleAdministration : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{9C4A1E37-2B6D-4F80-B5E2-7D13A6C8F924}");
  // Listens on the address of the port (and the hosting redirection beside it).
  virtual void Demarrer(const std::string& APort) = 0;
  // Closes its listeners, the redirection first.
  virtual void Arreter() = 0;
};

}  // namespace calvane

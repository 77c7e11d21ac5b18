// The load tests' servers listen with keep-alive, as the servers they are compared with, print
// "port N" once they listen and serve until SIGINT or SIGTERM.
#pragma once

#include <cstdio>
#include <string>

#include "bench/ArretSurSignal.h"
#include "foundation/objet/ServicesApplication.h"
#include "http/serveur/ServeurConnexionHttp.h"

namespace calvane::banc {

inline int ServirEnBanc(TServeurConnexionHttp& AServeur, TBouclePrincipale& ABoucle,
                        const std::string& APort) {
  AServeur.ModeConnexion = 1;
  AServeur.SetActif(true);
  if (!AServeur.GetActif()) {
    std::fprintf(stderr, "écoute impossible sur le port %s\n", APort.c_str());
    return 1;
  }
  std::printf("port %u\n", AServeur.PortEcoute());
  std::fflush(stdout);
  ServirJusquAuSignal(ABoucle);
  AServeur.SetActif(false);
  TServicesApplication::Installer(nullptr);
  return 0;
}

}  // namespace calvane::banc

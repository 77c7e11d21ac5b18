#pragma once

#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

// One client key of the blacklist: its score, its quarantine and its counters per event.
struct TypeEnregistrementBlackList {
  std::string IpString;
  std::string IPOrigine;
  std::string IPChaineDeProxy;
  bool EstUnechaineDeProxy = false;
  int32_t ComportementAnormal = 0;
  int32_t NombreEntreeEnBlackList = 0;
  TDateTime DateDeDerniereConnexion = 0;
  bool EnBlackListSansReponse = false;
  bool EnBlackList = false;
  int32_t AccesSurPageGadget = 0;
  int32_t AccesSurPageBlackList = 0;
  int32_t AccesSurPagePublique = 0;
  int32_t AccesSurPagePriveRefuse = 0;
  int32_t AccesSurPagePriveAutorise = 0;
  int32_t IdentificationAccepte = 0;
  int32_t IdentificationRefuse = 0;
  int32_t AuthentificationAccepte = 0;
  int32_t AuthentificationRefuse = 0;
  int32_t RecuperationMotDePasse = 0;
  int32_t ChiffrementRessourceIncorrect = 0;
};

}  // namespace calvane

#pragma once

#include <cstdint>

#include "transport/communication/TypesCommunication.h"

namespace calvane {

// Events of the application's event manager on every change of the data server's exclusive
// mode and of its lock. AGenreProcess tells whose state changed: GP_Serveur for the data
// server's own, GP_Client for the one a client connection (AIdentConnexion) holds.
struct TEvenementChangementModeExclusif {
  bool AModeExclusif;
  TypeGenreProcess AGenreProcess;
  int32_t AIdentConnexion;
  bool AModificationsValidees;
  // 0: a manual change; 1: a change of connection.
  uint8_t AAction;
  int32_t AIdentClientDemandeur;
  int32_t AIdentUtilisateurDemandeur;
};

struct TEvenementChangementVerrouModeExclusif {
  bool AVerrou;
  TypeGenreProcess AGenreProcess;
  int32_t AIdentConnexion;
};

}  // namespace calvane

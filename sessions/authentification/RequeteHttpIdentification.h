#pragma once

#include "sessions/authentification/ContexteRequetesAuthentification.h"
#include "sessions/scolaire/I_GestionnaireRequetesHttpMrv.h"

namespace calvane {

// The request "Identification": names the user (by login, or by the user connection token
// of a page opened with one) and answers the session's challenge enciphered under a key
// that only the genuine user can rebuild.
class TRequeteHttpIdentification {
 public:
  explicit TRequeteHttpIdentification(TContexteRequetesAuthentification& AContexte)
      : FContexte(AContexte) {}

  // True when a user was found.
  bool Identifier(TParametresConsultationHttp& AParametres);

 private:
  TContexteRequetesAuthentification& FContexte;
};

// The connection kind of a space's login accounts.
uint8_t GenreConnexionDeLEspace(TypeGenreEspace AGenreEspace);

}  // namespace calvane

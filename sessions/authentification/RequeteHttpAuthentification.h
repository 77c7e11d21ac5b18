#pragma once

#include <string>

#include "sessions/authentification/ContexteRequetesAuthentification.h"
#include "sessions/authentification/GestionJetonConnexionUtilisateur.h"
#include "sessions/authentification/MiseEnPlaceEspace.h"
#include "sessions/ent/MrvHttpEnt.h"
#include "sessions/scolaire/I_GestionnaireRequetesHttpMrv.h"

namespace calvane {

// The request "Authentification": checks the challenge answered under the key of the way
// the user was named, sets the space up and, on success, hands over the session's payload
// key enciphered under the same key.
class TRequeteHttpAuthentification {
 public:
  explicit TRequeteHttpAuthentification(TContexteRequetesAuthentification& AContexte)
      : FContexte(AContexte), FMiseEnPlace(AContexte) {}

  // True when the user is admitted.
  bool Authentifier(TParametresConsultationHttp& AParametres);
  // The key text of the answer; empty when there is none.
  std::string CleDuChallenge(TParametresHttpSessionMrv& ASession);
  void AjouterCle(boost::json::object& AReponse, TParametresHttpSessionMrv& ASession);
  // What the space page does with its address's "doubleauth" value: keeps it as the
  // session's CAS login to record, and binds it to the session only when a live token of
  // the server's own sign-on holds that identifier (taken from the token, so once).
  static void LierDoubleAuthentification(IMrvGestionJetonConnexionUtilisateur& AJetons,
                                         TParametresHttpSessionMrv& ASession,
                                         const std::string& AValeur);

 private:
  // The CAS login that the server's own sign-on bound to the page's double-authentication
  // token; empty (and journalled) for anything else.
  std::string LoginCASLie(TParametresHttpSessionMrv& ASession);

  TContexteRequetesAuthentification& FContexte;
  TMiseEnPlaceEspace FMiseEnPlace;
  // The analytics tag of the portal's token met by the request being answered.
  TypeMarquageXiti FMarquageXiti;
};

}  // namespace calvane

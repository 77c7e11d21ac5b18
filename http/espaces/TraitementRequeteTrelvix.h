#pragma once

#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

// Base of the handlers of the spaces: whether the spaces are published, and the blacklist
// check run after a reply has been composed.
class TTraitementRequeteTrelvix : public TTraitementRequeteHttp {
 public:
  // Not published when no publication manager is registered.
  static bool EspacesPublies();
  // False, with the reply replaced, when the client is blacklisted meanwhile: a POST gets
  // the session error reply, a GET a plain text.
  static bool VerifierBlacklist(IConnexionHttp& AConnexion);
  // The CAS sign-on gate of the space pages: true lets the page be built; false when the reply
  // (a redirection to the CAS server or to the signed-on page, or a message) is composed here.
  virtual bool VerifierAuthentificationCAS(IConnexionHttp& AConnexion);

 protected:
  // Whether the identifier names a valid connection token of the spaces; none here.
  virtual bool JetonConnexionValide(const std::string&) { return false; }
};

}  // namespace calvane

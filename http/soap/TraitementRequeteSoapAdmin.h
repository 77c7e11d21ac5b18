#pragma once

#include <string>

#include "http/soap/TraitementRequeteSoap.h"

namespace calvane {

// The console's SOAP handler: HTTP Basic authentication of the users base's super user. Until
// a users base is loaded nobody can be authenticated, so only clients of this machine are let
// in (they must still be able to set the data-server connection); others get 403.
class TTraitementRequeteSoapAdmin : public TTraitementRequeteSoap {
 public:
  explicit TTraitementRequeteSoapAdmin(TInvocateurSoap& AInvocateurSoap);

  bool Verifier(IConnexionHttp& AConnexion) override;

  bool AuthentificationRequise = true;
};

// "Basic " and the Base64 of login ":" password in Windows-1252; empty when no users base is
// loaded or its super user cannot be read.
std::string AutorisationSuperUtilisateurAttendue();
// The client connects from this machine.
bool ClientLocal(IConnexionHttp& AConnexion);

}  // namespace calvane

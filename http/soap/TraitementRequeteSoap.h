#pragma once

#include <string>

#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

class TInvocateurSoap;

// Hands a POSTed SOAP envelope to the invoker and answers its reply, or a SOAP fault (status
// 200) whose string is the exception's message. The SOAPAction header chooses SOAP 1.1; without
// it, the action parameter of the Content-Type chooses the 1.2 variant.
class TTraitementRequeteSoap : public TTraitementRequeteHttp {
 public:
  // The invoker belongs to the caller and outlives the handler.
  explicit TTraitementRequeteSoap(TInvocateurSoap& AInvocateurSoap);

  void ComposerReponse(IConnexionHttp& AConnexion) override;

 protected:
  // Called just before the dispatch; does nothing here.
  virtual void AvantInvocation(IConnexionHttp& AConnexion, const std::string& AActionSoap);

  TInvocateurSoap& FInvocateurSoap;
};

// The fault envelope of a message (written as XML text).
std::string EnveloppeFauteSoap(const std::string& AMessage);

}  // namespace calvane

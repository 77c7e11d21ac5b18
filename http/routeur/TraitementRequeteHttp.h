#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "http/commun/PlageAdressesIp.h"
#include "http/echanges/I_ConnexionHttp.h"

namespace calvane {

// Base of the request handlers: an access check by client address, then the reply. One
// handler serves every request routed to it, one at a time, on the main thread.
class TTraitementRequeteHttp {
 public:
  TTraitementRequeteHttp() = default;
  virtual ~TTraitementRequeteHttp() = default;
  TTraitementRequeteHttp(const TTraitementRequeteHttp&) = delete;
  TTraitementRequeteHttp& operator=(const TTraitementRequeteHttp&) = delete;

  // The access check; when it answers false, the reply (403) has been set.
  virtual bool Verifier(IConnexionHttp& AConnexion);
  virtual void ComposerReponse(IConnexionHttp& AConnexion) = 0;
  virtual std::string ComposerErreur(const std::string& ATitre, const std::string& AMessage,
                                     bool APourENT);
  // Called when a POST's headers have arrived, before its body is read.
  virtual bool VerifierPost(IConnexionHttp& AConnexion);
  virtual void VerifierEtComposerReponse(IConnexionHttp& AConnexion);

  // An empty text makes an empty list, which allows nobody. A range that cannot be read is
  // left out and written to the "Exceptions" journal.
  void DefinirIpsAutorisees(const std::string& ATexte);
  void DefinirProxysDeConfiance(const std::string& ATexte);

  // No list: everyone is allowed / no proxy is trusted.
  const TPlagesAdressesIp* IpsAutorisees() const { return FIpsAutorisees.get(); }
  const TPlagesAdressesIp* ProxysDeConfiance() const { return FProxysDeConfiance.get(); }
  int64_t TailleMaxContenuReception = 10485760;

  // The address that decides access: the client's, or behind trusted proxies the rightmost
  // X-Forwarded-For entry that is not itself a trusted proxy (the entries to its left are
  // written by the client and prove nothing).
  std::string AdresseClientEffective(IConnexionHttp& AConnexion) const;

 private:
  std::unique_ptr<TPlagesAdressesIp> FIpsAutorisees;
  std::unique_ptr<TPlagesAdressesIp> FProxysDeConfiance;
};

}  // namespace calvane

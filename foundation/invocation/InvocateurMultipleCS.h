#pragma once

#include <memory>

#include "foundation/invocation/InvocateurMultiple.h"
#include "foundation/invocation/ProxyServiceInvocable.h"

namespace calvane {

// How a proxy of an event interface is associated with the local invoker of that
// interface.
enum TypeAssocProxyInvocateurMultiple : uint8_t {
  // Calls arriving on the proxy are replayed on the local subscribers.
  apiProxyDelencheInvocateur,
  // Calls made on the local invoker are also made on the proxy, and so sent over the link.
  apiInvocateurDelencheProxy,
};

// The invokers' manager with event proxies, so that events cross a link in
// either direction.
class TGestionnaireInvocateursMultiplesCS : public TGestionnaireInvocateursMultiples {
 public:
  TGestionnaireInvocateursMultiplesCS();
  ~TGestionnaireInvocateursMultiplesCS() override;

  // Adds the proxy to the list, then associates it.
  void AjouterProxy(const TRef<IProxyServiceInvocable>& proxy,
                    TypeAssocProxyInvocateurMultiple association);
  TypeTableauProxies TableauProxies(int32_t typeDeClient) const {
    return FListeProxies->TableauProxies(typeDeClient);
  }
  TOctets InvoquerViaProxy(const TGUID& guidService, int32_t methode,
                           const TRef<IInterface>& contexte, const TOctets& parametres,
                           const TOctets& donneesAnnexes) {
    return FListeProxies->InvoquerViaProxy(guidService, methode, contexte, parametres,
                                           donneesAnnexes);
  }
  // Dissociates every proxy, then empties the list.
  void ViderListeProxies();
  // Associates every proxy of the other manager with this manager's invokers.
  void AbonnerProxies(TGestionnaireInvocateursMultiplesCS& autre,
                      TypeAssocProxyInvocateurMultiple association);
  void DesabonnerProxies(TGestionnaireInvocateursMultiplesCS& autre);

  TListeProxiesServicesInvocables& ListeProxies() { return *FListeProxies; }

 private:
  void Associer(const TRef<IProxyServiceInvocable>& proxy,
                TypeAssocProxyInvocateurMultiple association);
  void Dissocier(const TRef<IProxyServiceInvocable>& proxy);
  TRef<IInvocateurMultipleInterface> InvocateurDuProxy(const TRef<IProxyServiceInvocable>& proxy);

  std::unique_ptr<TListeProxiesServicesInvocables> FListeProxies;
};

}  // namespace calvane

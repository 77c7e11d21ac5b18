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
  void AjouterProxy(const TRef<IProxyServiceInvocable>& AProxy,
                    TypeAssocProxyInvocateurMultiple AAssociation);
  TypeTableauProxies TableauProxies(int32_t ATypeDeClient) const {
    return FListeProxies->TableauProxies(ATypeDeClient);
  }
  TOctets InvoquerViaProxy(const TGUID& AGuidService, int32_t AMethode,
                           const TRef<IContexteSerialisation>& AContexte,
                           const TOctets& AParametres, const TOctets& ADonneesAnnexes) {
    return FListeProxies->InvoquerViaProxy(AGuidService, AMethode, AContexte, AParametres,
                                           ADonneesAnnexes);
  }
  // Dissociates every proxy, then empties the list.
  void ViderListeProxies();
  // Associates every proxy of the other manager with this manager's invokers.
  void AbonnerProxies(TGestionnaireInvocateursMultiplesCS& AAutre,
                      TypeAssocProxyInvocateurMultiple AAssociation);
  void DesabonnerProxies(TGestionnaireInvocateursMultiplesCS& AAutre);

  TListeProxiesServicesInvocables& ListeProxies() { return *FListeProxies; }

 private:
  void Associer(const TRef<IProxyServiceInvocable>& AProxy,
                TypeAssocProxyInvocateurMultiple AAssociation);
  void Dissocier(const TRef<IProxyServiceInvocable>& AProxy);
  TRef<IInvocateurMultipleInterface> InvocateurDuProxy(const TRef<IProxyServiceInvocable>& AProxy);

  std::unique_ptr<TListeProxiesServicesInvocables> FListeProxies;
};

}  // namespace calvane

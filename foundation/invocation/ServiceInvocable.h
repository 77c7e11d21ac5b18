#pragma once

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"

namespace calvane {

// Base of the service implementations. Once built, a service declares the
// proxies of the interfaces it serves into its proxy list, each proxy holding the
// service as its implementation (the list, through the proxies, keeps the
// service alive). Create services with CreerService.
class TServiceInvocable : public TObjetInterfacable {
  CALVANE_CLASSE(TServiceInvocable, TObjetInterfacable)

 public:
  explicit TServiceInvocable(TListeProxiesServicesInvocables& AListe) : FListe(AListe) {}

  // Builds a service, then has it declare its proxies.
  template <class T, class... A>
  static TRef<T> CreerService(A&&... AArguments) {
    TRef<T> service = Creer<T>(std::forward<A>(AArguments)...);
    static_cast<TServiceInvocable*>(service.get())->DeclarerProxies();
    return service;
  }

  // The proxy runs its calls on this service, and is added to the list under its GUID.
  void RecenserProxy(const TRef<IProxyServiceInvocable>& AProxy);

  // Declares a generic proxy of interface I, which this service implements.
  template <class I>
  TRef<TProxyGeneriqueServiceInvocable> RecenserInterface(bool AAsynchronePossible,
                                                          int32_t ATypesDeClient) {
    TRef<TProxyGeneriqueServiceInvocable> proxy =
        TProxyGeneriqueServiceInvocable::De<I>(AAsynchronePossible, ATypesDeClient);
    RecenserProxy(proxy);
    return proxy;
  }

  TListeProxiesServicesInvocables& ListeProxies() const { return FListe; }

 protected:
  // Declares the proxies of the interfaces that the service serves.
  virtual void DeclarerProxies() = 0;

 private:
  TListeProxiesServicesInvocables& FListe;
};

}  // namespace calvane

#pragma once

// How a course facade reaches the record-level service behind it: looked up
// in the facade's list at each call, never kept.

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/evenements/Publisher.h"
#include "foundation/invocation/ProxyServiceInvocable.h"

namespace calvane {

// Raises "Service non recensé {...}" when the list holds no service answering I.
template <class I>
TRef<I> ServiceDirectDeFacade(const TListeProxiesServicesInvocables& AListe) {
  TRef<I> service = AListe.GetProxyParInterface<I>();
  if (!service) throw Exception("Service non recensé " + I::IID.Texte());
  return service;
}

// The base's publisher stays blocked while a facade's call runs, whether it returns or raises.
class TBlocageApiFacade {
 public:
  explicit TBlocageApiFacade(TBaseXi& ABase) : FPublisher(ABase.Publisher()) {
    FPublisher.BloquerApi();
  }
  ~TBlocageApiFacade() { FPublisher.DebloquerApi(); }
  TBlocageApiFacade(const TBlocageApiFacade&) = delete;
  TBlocageApiFacade& operator=(const TBlocageApiFacade&) = delete;

 private:
  TPublisherStd& FPublisher;
};

}  // namespace calvane

#pragma once

// How a course facade reaches the record-level service behind it: looked up
// in the facade's list at each call, never kept.

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/ProxyServiceInvocable.h"

namespace calvane {

// Raises "Service non recensé {...}" when the list holds no service answering I.
template <class I>
TRef<I> ServiceDirectDeFacade(const TListeProxiesServicesInvocables& AListe) {
  TRef<I> service = AListe.GetProxyParInterface<I>();
  if (!service) throw Exception("Service non recensé " + I::IID.Texte());
  return service;
}

}  // namespace calvane

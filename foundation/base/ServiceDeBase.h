#pragma once

// The service of the base that answers I, when the base lists one. Default
// rows and converters change rows through these services, so that a change
// made while loading is made like any other; a null answer leaves the caller
// to do the change on the loaded tables itself. The grade pages take their
// services' proxies the same way.

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/ProxyServiceInvocable.h"

namespace calvane {

template <class I>
TRef<I> ServiceDeBase(const TBaseXi* ABase) {
  const TListeProxiesServicesInvocables* services = ABase ? ABase->Services() : nullptr;
  if (!services || !services->ProxyRecense(I::IID)) return {};
  return services->GetProxyParInterface<I>();
}

}  // namespace calvane

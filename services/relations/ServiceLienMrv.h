#pragma once

// The base of a link service described by a descriptor: its registration is the interface's
// generic proxy with the client-kind mask 10 and the descriptor's declarations.

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "services/relations/DescripteurServiceLien.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

template <class I, class Xi>
class TServiceLienMrv : public TServiceMorvex {
  CALVANE_CLASSE(TServiceLienMrv, TServiceMorvex)

 public:
  using TypeInterface = I;
  // The table the service's factory needs in the base.
  using TypeTable = Xi;
  using TServiceMorvex::TServiceMorvex;

  virtual const TDescripteurServiceLien& Descripteur() const = 0;

 protected:
  void DeclarerProxies() override {
    const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<I>(false, 10);
    DeclarerDescripteur(Descripteur(), *proxy->GetInfoServiceInvocable(), RuzBase(), Base());
  }
};

}  // namespace calvane

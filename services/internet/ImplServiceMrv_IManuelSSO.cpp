#include "services/internet/ImplServiceMrv_IManuelSSO.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"

namespace calvane {

void TServiceIManuelSSO::DeclarerProxies() {
  RecenserInterface<IServiceIManuelSSO>(false, 10);
}

}  // namespace calvane

#include "transport/client/ProxyServiceLocal.h"

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

TOctets TProxyServiceLocal::Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets) {
  throw Exception("L'invocation à distance n'est pas autorisée pour ce type de service");
}

}  // namespace calvane

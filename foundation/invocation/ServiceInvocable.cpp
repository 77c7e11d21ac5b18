#include "foundation/invocation/ServiceInvocable.h"

namespace calvane {

void TServiceInvocable::RecenserProxy(const TRef<IProxyServiceInvocable>& proxy) {
  proxy->SetImplementation(Interroger<IInterface>(this));
  FListe.AjouterProxy(proxy);
}

}  // namespace calvane

#include "foundation/invocation/ServiceInvocable.h"

namespace calvane {

void TServiceInvocable::RecenserProxy(const TRef<IProxyServiceInvocable>& AProxy) {
  AProxy->SetImplementation(Interroger<IInterface>(this));
  FListe.AjouterProxy(AProxy);
}

}  // namespace calvane

#pragma once

// How a base's code reaches the services it works through and the components
// registered for the whole process.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/texte/I_JournalEvenements.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"

namespace calvane {

// The service of interface I in the base's client list: the implementation
// behind its proxy when the proxy has one, else the proxy itself; null when
// that does not answer I. An interface that the list does not hold, or a base
// without a list, raises "Service non recensé {...}".
template <class I>
TRef<I> ServiceListeCliente(const TBaseXi& ABase) {
  const TListeProxiesServicesInvocables* services = ABase.Services();
  if (!services) throw Exception("Service non recensé " + I::IID.Texte());
  return services->GetProxyParInterface<I>();
}

// True when the event journals are registered (JournauxEvenements gives them).
bool JournauxEvenementsRecenses();
// The interlocutor manager; null when none is registered.
TRef<IGestionnaireInterlocuteurs> GestionnaireInterlocuteurs();
// The proxies list of the interlocutor of that kind (1: the data server); null
// without a manager or without an interlocutor of that kind.
TListeProxiesServicesInvocables* ListeProxiesInterlocuteur(int32_t AGenre);

}  // namespace calvane

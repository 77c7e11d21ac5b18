#pragma once

#include <cstdint>
#include <memory>

#include "foundation/invocation/ProxyServiceInvocable.h"

namespace calvane {

class TRuzBase;

// Wires the services of a school base that the server loaded: creates its local list, binds it
// with the client list of the data server's services for that base (the interlocutor's number
// goes to the course facades), then hands the client list, then the local list, to the image.
// Each read of a base into the image makes the local services again and binds them anew.
void CablerServicesBaseServeurHttp(TRuzBase& ARuzBase, IInterface* ABase,
                                   std::unique_ptr<TListeProxiesServicesInvocables> AListeCliente,
                                   int32_t ANumeroInterlocuteur);

}  // namespace calvane

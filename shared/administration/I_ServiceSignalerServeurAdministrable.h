#pragma once

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

// What a server calls on the administration program, over the program's declaration pipe,
// when it has started; callable before any session key.
#define CALVANE_METHODES_IServiceSignalerServeurAdministrable(M) M(void, SignalerDemarrageServeur)
CALVANE_INTERFACE_INVOCABLE(IServiceSignalerServeurAdministrable, ::calvane::IInterface,
                            "{B8E2C4A7-3F19-4D62-8A05-E17C9D3B6F20}",
                            CALVANE_METHODES_IServiceSignalerServeurAdministrable);

// The client kind of the servers' interlocutors, which the service's proxy accepts.
inline constexpr uint32_t KTypeClientServeurs = 2048;

void EnregistrerServiceSignalerServeurAdministrable();

}  // namespace calvane

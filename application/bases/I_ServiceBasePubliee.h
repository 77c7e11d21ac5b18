#pragma once

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

// The data server's published base, as its own list of services offers it: the network
// identifier of the list that holds the services of that base, through which the server's
// client list of a loaded base reaches them.
#define CALVANE_METHODES_IServiceBasePubliee(M) M(TGUID, IdentifiantReseauBasePubliee)
CALVANE_INTERFACE_INVOCABLE(IServiceBasePubliee, ::calvane::IInterface,
                            "{3130ECF7-1C09-46B4-9597-57E11D487C15}",
                            CALVANE_METHODES_IServiceBasePubliee);

// Registers the interface's description; called at start-up.
void EnregistrerServiceBasePubliee();

}  // namespace calvane

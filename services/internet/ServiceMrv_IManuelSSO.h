#pragma once

// The local face of the digital-textbook publisher's sign-on. The slot numbers travel on the
// wire.

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

// The publisher's sign-on: nothing to do in this program.
#define CALVANE_METHODES_IServiceIManuelSSO(M) M(void, DemanderURLConnexionUtilisateurConnecte)
CALVANE_INTERFACE_INVOCABLE(IServiceIManuelSSO, ::calvane::IInterface,
                            "{2C25FF07-E67B-4C56-C964-2F43F28333B6}",
                            CALVANE_METHODES_IServiceIManuelSSO);

}  // namespace calvane

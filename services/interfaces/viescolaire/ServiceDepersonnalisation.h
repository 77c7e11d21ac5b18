#pragma once

// The purge of the pupils' year-old school-life data, found in the base's list of service
// proxies. The slot numbers travel on the wire.

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

#define CALVANE_METHODES_IServiceDepersonnalisation(M) M(void, SupprimerDonneesEleveDePlusDUnAn)
CALVANE_INTERFACE_INVOCABLE(IServiceDepersonnalisation, ::calvane::IInterface,
                            "{4929D919-C98C-4349-9EA7-0E081CB75E8B}",
                            CALVANE_METHODES_IServiceDepersonnalisation);

// Registers the interface's description; called at start-up.
void EnregistrerServiceDepersonnalisation();

}  // namespace calvane

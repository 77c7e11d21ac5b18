#pragma once

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

// Told to the administration programs when the server stops to be updated.
#define CALVANE_METHODES_INotifieurCSMiseAJour(M) M(void, SurArretPourMiseAJour)
CALVANE_INTERFACE_INVOCABLE(INotifieurCSMiseAJour, ::calvane::IInterface,
                            "{3D5A8E21-7C4B-4F92-A6E3-1B9D0C7F5A48}",
                            CALVANE_METHODES_INotifieurCSMiseAJour);

void EnregistrerNotifieurCSMiseAJour();

}  // namespace calvane

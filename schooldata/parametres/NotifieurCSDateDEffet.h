#pragma once

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

// Told, through a base's multicast invoker, to whoever depends on the base's minimum effect
// date, once it has changed.
#define CALVANE_METHODES_INotifieurCSDateDEffet(M) M(void, ApresModificationDateDEffet)
CALVANE_INTERFACE_INVOCABLE(INotifieurCSDateDEffet, ::calvane::IInterface,
                            "{482788CD-6FE2-4BBC-BB84-417D618F142F}",
                            CALVANE_METHODES_INotifieurCSDateDEffet);

// Declares the interface's description, which the multicast invoker is made from.
void EnregistrerNotifieurCSDateDEffet();

}  // namespace calvane

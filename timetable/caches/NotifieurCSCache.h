#pragma once

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

// Told, through a base's multicast invoker, to the calculation caches of the
// base: after a change deep enough that every cached figure may be wrong (the
// holiday weeks, for one), and after the periods changed.
#define CALVANE_METHODES_INotifieurCSCache(M) \
  M(void, ApresChamboulementBase)             \
  M(void, ApresModificationPeriodes)
CALVANE_INTERFACE_INVOCABLE(INotifieurCSCache, ::calvane::IInterface,
                            "{924F813B-D972-4221-B986-2984663A0326}",
                            CALVANE_METHODES_INotifieurCSCache);

}  // namespace calvane

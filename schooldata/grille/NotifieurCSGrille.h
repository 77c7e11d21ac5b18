#pragma once

// Told, through a base's multicast invoker, to every listener of the weekly grid: after the
// grid's definition changed (places, free half-days, the lunch window, the afternoon's full
// hours, a conversion to another grid) and after the place that splits a day into half-days for
// absences moved. Its identity is this program's own: the interface is not offered to a peer.
// Listeners: the domain queries of the base (their closed weeks follow the grid's working days).

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

#define CALVANE_METHODES_INotifieurCSGrille(M) \
  M(void, ApresChangementDefinitionGrille)     \
  M(void, ApresChangementPlaceDemiJourneeAbsence)
CALVANE_INTERFACE_INVOCABLE(INotifieurCSGrille, ::calvane::IInterface,
                            "{4FD3EA20-4A16-428D-9812-41B627899FE6}",
                            CALVANE_METHODES_INotifieurCSGrille);

}  // namespace calvane

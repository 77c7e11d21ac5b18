/*
 * Generates, from the method list in the header, the invocation code of the INotifieurCSCache
 * interface.
 */
#include "timetable/caches/NotifieurCSCache.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(INotifieurCSCache, CALVANE_METHODES_INotifieurCSCache)

}  // namespace calvane

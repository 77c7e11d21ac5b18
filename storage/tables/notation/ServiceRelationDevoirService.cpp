/*
 * Expands the header's method list a second time, to implement the invocation side of
 * IServiceRelationDevoirService.
 */
#include "storage/tables/notation/ServiceRelationDevoirService.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationDevoirService,
                                        CALVANE_METHODES_IServiceRelationDevoirService)

}  // namespace calvane

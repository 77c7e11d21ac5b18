/*
 * Expands the header's method list again to implement the invocation side of
 * IServiceRelationPeriodeNotationService, keeping both in step.
 */
#include "storage/tables/notation/ServiceRelationPeriodeNotationService.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationPeriodeNotationService,
                                        CALVANE_METHODES_IServiceRelationPeriodeNotationService)

}  // namespace calvane

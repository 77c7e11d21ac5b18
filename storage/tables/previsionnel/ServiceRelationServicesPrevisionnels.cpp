/*
 * Expands the method list of the father-to-child links into the invocable implementation of their
 * interface.
 */
#include "storage/tables/previsionnel/ServiceRelationServicesPrevisionnels.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationServicesPrevisionnels,
                                        CALVANE_METHODES_IServiceRelationServicesPrevisionnels)

}  // namespace calvane

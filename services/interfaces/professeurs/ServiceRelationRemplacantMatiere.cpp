/*
 * Expands the method list of IServiceRelationRemplacantMatiere into the interface's
 * implementation, from the header's single list.
 */
#include "services/interfaces/professeurs/ServiceRelationRemplacantMatiere.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationRemplacantMatiere,
                                        CALVANE_METHODES_IServiceRelationRemplacantMatiere)

}  // namespace calvane

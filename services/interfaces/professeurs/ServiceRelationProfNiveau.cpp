/*
 * Expands the method list of IServiceRelationProfNiveau into the interface's implementation,
 * matching the header's declaration.
 */
#include "services/interfaces/professeurs/ServiceRelationProfNiveau.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationProfNiveau,
                                        CALVANE_METHODES_IServiceRelationProfNiveau)

}  // namespace calvane

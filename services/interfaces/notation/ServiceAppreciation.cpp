/*
 * Generates the invocation code of three appraisal interfaces, each from its own method list;
 * unlike the neighbouring services, it has no function that registers their tables.
 */
#include "services/interfaces/notation/ServiceAppreciation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAppreciation, CALVANE_METHODES_IServiceAppreciation)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAppreciationAnnuelle,
                                        CALVANE_METHODES_IServiceAppreciationAnnuelle)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAppreciationGenerique,
                                        CALVANE_METHODES_IServiceAppreciationGenerique)

}  // namespace calvane

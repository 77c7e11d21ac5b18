#include "services/interfaces/viescolaire/ServiceRelationObservationIndividu.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationObservationIndividu,
                                        CALVANE_METHODES_IServiceRelationObservationIndividu)

}  // namespace calvane

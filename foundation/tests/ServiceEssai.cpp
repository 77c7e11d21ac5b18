#include "foundation/tests/ServiceEssai.h"

#include "foundation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEssai, CALVANE_METHODES_IServiceEssai, (Nom, 256),
                                        (Echouer, 12))
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IEvenementEssai, CALVANE_METHODES_IEvenementEssai)

}  // namespace calvane

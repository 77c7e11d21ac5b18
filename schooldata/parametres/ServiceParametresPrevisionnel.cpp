/*
 * Builds the method table of the forecast operations from the header's list and registers it,
 * which must happen before proxies or skeletons are made from it.
 */
#include "schooldata/parametres/ServiceParametresPrevisionnel.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresPrevisionnel,
                                        CALVANE_METHODES_IServiceParametresPrevisionnel)

void EnregistrerServiceParametresPrevisionnel() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresPrevisionnel::Table());
}

}  // namespace calvane

/*
 * Implements the interface for the kinds of teacher support from the method list in its header,
 * and registers its description.
 */
#include "services/structure/ServiceMrv_NatureSupport.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceNatureSupport,
                                        CALVANE_METHODES_IServiceNatureSupport)

void EnregistrerServiceNatureSupport() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceNatureSupport::Table());
}

}  // namespace calvane

/*
 * Builds the invocable implementation of the interface from the method list in its header, and
 * adds the resulting table to the shared registry once the registration function is called.
 */
#include "shared/administration/I_ServiceASSecuriteHttp.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceASSecuriteHttp,
                                        CALVANE_METHODES_IServiceASSecuriteHttp,
                                        (GetParametres, 256))

void EnregistrerServiceASSecuriteHttp() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceASSecuriteHttp::Table());
}

}  // namespace calvane

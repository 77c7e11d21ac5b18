/*
 * Implements the orientation options interface from its method list and registers its description.
 */
#include "services/structure/ServiceMrv_Option.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceOption, CALVANE_METHODES_IServiceOption)

void EnregistrerServiceOption() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceOption::Table());
}

}  // namespace calvane

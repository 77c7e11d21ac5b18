/*
 * Implements the orientation decision kinds interface from its method list and registers its
 * description.
 */
#include "services/structure/ServiceMrv_Nature.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceNature, CALVANE_METHODES_IServiceNature)

void EnregistrerServiceNature() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceNature::Table());
}

}  // namespace calvane

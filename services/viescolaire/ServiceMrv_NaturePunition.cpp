/*
 * Turns the punishment natures' method list into invocation code and offers the resulting
 * interface table to the registry.
 */
#include "services/viescolaire/ServiceMrv_NaturePunition.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceNaturePunition,
                                        CALVANE_METHODES_IServiceNaturePunition)

void EnregistrerServiceNaturePunition() {
  // Only the static description is registered, not a service.
  TRegistreInterfacesInvocables::Enregistrer(IServiceNaturePunition::Table());
}

}  // namespace calvane

/*
 * Implements the orientation interface by expanding its header's method list, and provides the
 * function that passes the interface's table to the registry.
 */
#include "services/interfaces/orientation/ServiceOrientationEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceOrientationEleve,
                                        CALVANE_METHODES_IServiceOrientationEleve)

void EnregistrerServiceOrientationEleve() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceOrientationEleve::Table());
}

}  // namespace calvane

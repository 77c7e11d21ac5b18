/*
 * Turns the session method list into the interface's definitions and, when its registration
 * function is called, enters the resulting table in the registry of invocable interfaces.
 */
#include "services/interfaces/rencontres/ServiceSessionRencontre.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSessionRencontre,
                                        CALVANE_METHODES_IServiceSessionRencontre)

void EnregistrerServiceSessionRencontre() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceSessionRencontre::Table());
}

}  // namespace calvane

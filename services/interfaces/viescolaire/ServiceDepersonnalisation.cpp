/*
 * Supplies the invocation support for IServiceDepersonnalisation from its header's method list,
 * and places the interface's table in the registry when called at start-up.
 */
#include "services/interfaces/viescolaire/ServiceDepersonnalisation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDepersonnalisation,
                                        CALVANE_METHODES_IServiceDepersonnalisation)

void EnregistrerServiceDepersonnalisation() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceDepersonnalisation::Table());
}

}  // namespace calvane

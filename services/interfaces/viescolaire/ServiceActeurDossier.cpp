/*
 * Implements IServiceActeurDossier from the header's method list and offers the start-up function
 * that enters its description in the registry of invocable interfaces.
 */
#include "services/interfaces/viescolaire/ServiceActeurDossier.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceActeurDossier,
                                        CALVANE_METHODES_IServiceActeurDossier)

void EnregistrerServiceActeurDossier() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceActeurDossier::Table());
}

}  // namespace calvane

/*
 * Implements the IServiceElementDossier interface from the method list in its header and hands the
 * resulting table to TRegistreInterfacesInvocables when the registration function is called.
 */
#include "services/interfaces/viescolaire/ServiceElementDossier.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceElementDossier,
                                        CALVANE_METHODES_IServiceElementDossier)

void EnregistrerServiceElementDossier() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceElementDossier::Table());
}

}  // namespace calvane

/*
 * Creates the invocation support for IServiceDossier from the header's method list and registers
 * its table at start-up.
 */
#include "services/interfaces/viescolaire/ServiceDossier.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDossier, CALVANE_METHODES_IServiceDossier)

void EnregistrerServiceDossier() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceDossier::Table());
}

}  // namespace calvane

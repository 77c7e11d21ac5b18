/*
 * Implements the invocable side of the stage interface from its method list and registers the
 * interface's table through one start-up function.
 */
#include "services/competences/ServiceMrv_Palier.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePalier, CALVANE_METHODES_IServicePalier)

void EnregistrerServicePalier() {
  TRegistreInterfacesInvocables::Enregistrer(IServicePalier::Table());
}

}  // namespace calvane

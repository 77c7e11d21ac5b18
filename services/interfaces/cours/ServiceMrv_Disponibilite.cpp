/*
 * Generates the invocation support of the availability interface from its header's method list and
 * gives the registry its table.
 */
#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDisponibilite,
                                        CALVANE_METHODES_IServiceDisponibilite)

void EnregistrerServiceDisponibilite() {
  // Only the interface's description is registered here, not a service that carries it out.
  TRegistreInterfacesInvocables::Enregistrer(IServiceDisponibilite::Table());
}

}  // namespace calvane

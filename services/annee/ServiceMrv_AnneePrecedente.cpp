/*
 * Expands the header's method list of IServiceAnneePrecedente into the interface's implementation,
 * and adds the interface's table to the registry of invocable interfaces when the registration
 * function is called.
 */
#include "services/annee/ServiceMrv_AnneePrecedente.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAnneePrecedente,
                                        CALVANE_METHODES_IServiceAnneePrecedente)

void EnregistrerServiceAnneePrecedente() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceAnneePrecedente::Table());
}

}  // namespace calvane

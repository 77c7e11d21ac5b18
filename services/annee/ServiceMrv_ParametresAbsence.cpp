/*
 * Expands the header's method list of IServiceParametresAbsence into the interface's
 * implementation, and adds its table to the registry of invocable interfaces when the registration
 * function is called.
 */
#include "services/annee/ServiceMrv_ParametresAbsence.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresAbsence,
                                        CALVANE_METHODES_IServiceParametresAbsence)

void EnregistrerServiceParametresAbsence() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresAbsence::Table());
}

}  // namespace calvane

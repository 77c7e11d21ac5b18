/*
 * Implements IServiceResponsableGEP from the method list of its header and hands the interface's
 * table to the registry when the registration function is called.
 */
#include "services/responsables/ServiceMrv_ResponsableGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceResponsableGEP,
                                        CALVANE_METHODES_IServiceResponsableGEP)

void EnregistrerServiceResponsableGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceResponsableGEP::Table());
}

}  // namespace calvane

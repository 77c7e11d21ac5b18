/*
 * Implements the forecast teacher interface by expanding the long method list of its header, and
 * provides the function that enters its table in the registry.
 */
#include "services/interfaces/previsionnel/ServiceProfesseurPrevisionnel.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceProfesseurPrevisionnel,
                                        CALVANE_METHODES_IServiceProfesseurPrevisionnel)

void EnregistrerServiceProfesseurPrevisionnel() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceProfesseurPrevisionnel::Table());
}

}  // namespace calvane

/*
 * Generates the invocation code of IServiceModaliteService from its method list and leaves
 * registration to an explicit call of the function below.
 */
#include "services/interfaces/modalites/ServiceModaliteService.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceModaliteService,
                                        CALVANE_METHODES_IServiceModaliteService)

void EnregistrerServiceModaliteService() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceModaliteService::Table());
}

}  // namespace calvane

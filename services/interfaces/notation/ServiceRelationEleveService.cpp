/*
 * Implements the bonus interface from the method list in its header and supplies the function that
 * enters its table in the registry of invocable interfaces.
 */
#include "services/interfaces/notation/ServiceRelationEleveService.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationEleveService,
                                        CALVANE_METHODES_IServiceRelationEleveService)

void EnregistrerServiceRelationEleveService() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationEleveService::Table());
}

}  // namespace calvane

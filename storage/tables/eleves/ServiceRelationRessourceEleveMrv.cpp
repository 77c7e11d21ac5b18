/*
 * Builds the invocable description of IServiceRelationRessourceEleveMrv from its method list and
 * offers the function that enters this description in the registry of invocable interfaces.
 */
#include "storage/tables/eleves/ServiceRelationRessourceEleveMrv.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationRessourceEleveMrv,
                                        CALVANE_METHODES_IServiceRelationRessourceEleveMrv)

void EnregistrerServiceRelationRessourceEleveMrv() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationRessourceEleveMrv::Table());
}

}  // namespace calvane

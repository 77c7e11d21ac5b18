/*
 * Generates the invocable implementation of the interface for pupils' pillar element results from
 * its method list and adds the interface's table to the registry.
 */
#include "services/competences/ServiceMrv_RelationEleveElementPilier.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationEleveElementPilier,
                                        CALVANE_METHODES_IServiceRelationEleveElementPilier)

void EnregistrerServiceRelationEleveElementPilier() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationEleveElementPilier::Table());
}

}  // namespace calvane

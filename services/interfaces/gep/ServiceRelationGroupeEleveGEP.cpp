/*
 * Turns the method list of IServiceRelationGroupeEleveGEP into its implementation and, through the
 * registration function, makes the interface's table known to the registry.
 */
#include "services/interfaces/gep/ServiceRelationGroupeEleveGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationGroupeEleveGEP,
                                        CALVANE_METHODES_IServiceRelationGroupeEleveGEP)

void EnregistrerServiceRelationGroupeEleveGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationGroupeEleveGEP::Table());
}

}  // namespace calvane

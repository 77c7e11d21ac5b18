/*
 * Expands the interface's invocation code and offers a function that adds its table to the
 * registry.
 */
#include "services/relations/ServiceMrv_RelationOrientationNiveau.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationOrientationNiveau,
                                        CALVANE_METHODES_IServiceRelationOrientationNiveau)

void EnregistrerServiceRelationOrientationNiveau() {
  // Registration happens when this function is called, not by loading the file.
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationOrientationNiveau::Table());
}

}  // namespace calvane

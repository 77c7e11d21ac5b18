/*
 * Implements the interface for assessing staff from its header's method list, and supplies the
 * function through which start-up code enters its table in the registry.
 */
#include "services/interfaces/personnels/ServiceRelationItemNiveauPersonnel.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationItemNiveauPersonnel,
                                        CALVANE_METHODES_IServiceRelationItemNiveauPersonnel)

void EnregistrerServiceRelationItemNiveauPersonnel() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationItemNiveauPersonnel::Table());
}

}  // namespace calvane

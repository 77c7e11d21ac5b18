/*
 * Generates the invocable implementation of the interface that assigns staff members to a level's
 * sub-item, and adds its table to the registry of invocable interfaces.
 */
#include "services/competences/ServiceMrv_RelationSousItemNiveauPersonnel.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationSousItemNiveauPersonnel,
                                        CALVANE_METHODES_IServiceRelationSousItemNiveauPersonnel)

void EnregistrerServiceRelationSousItemNiveauPersonnel() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationSousItemNiveauPersonnel::Table());
}

}  // namespace calvane

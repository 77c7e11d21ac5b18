/*
 * Generates the invocable implementation of the interface that attaches sub-items to school
 * levels, and adds its table to the registry of invocable interfaces.
 */
#include "services/competences/ServiceMrv_RelationSousItemNiveau.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationSousItemNiveau,
                                        CALVANE_METHODES_IServiceRelationSousItemNiveau)

void EnregistrerServiceRelationSousItemNiveau() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationSousItemNiveau::Table());
}

}  // namespace calvane

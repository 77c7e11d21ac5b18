/*
 * Generates the invocable implementation of the interface that links items to school levels, and
 * adds its table to the registry of invocable interfaces.
 */
#include "services/competences/ServiceMrv_RelationItemNiveau.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationItemNiveau,
                                        CALVANE_METHODES_IServiceRelationItemNiveau)

void EnregistrerServiceRelationItemNiveau() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationItemNiveau::Table());
}

}  // namespace calvane

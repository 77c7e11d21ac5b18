/*
 * Expands the method list of IServiceRelationRencontreMatiere into the interface's implementation
 * and, through the function called at start-up, puts its Table() in the registry of invocable
 * interfaces.
 */
#include "services/interfaces/rencontres/ServiceRelationRencontreMatiere.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationRencontreMatiere,
                                        CALVANE_METHODES_IServiceRelationRencontreMatiere)

void EnregistrerServiceRelationRencontreMatiere() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationRencontreMatiere::Table());
}

}  // namespace calvane

/*
 * Expands the method list of the entry-to-element links into their invocable implementation; the
 * function below puts the table in the registry, where interfaces are held for invocation.
 */
#include "services/cahierdetexte/ServiceMrv_RelationCahierDeTexteElement.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationCahierDeTexteElement,
                                        CALVANE_METHODES_IServiceRelationCahierDeTexteElement)

void EnregistrerServiceRelationCahierDeTexteElement() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationCahierDeTexteElement::Table());
}

}  // namespace calvane

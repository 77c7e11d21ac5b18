/*
 * Expands the method list of the folder-to-element links into an invocable implementation, whose
 * table goes into the registry through the one function defined below the macro.
 */
#include "services/cahierdetexte/ServiceMrv_RelationDossierProgressionElement.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationDossierProgressionElement,
                                        CALVANE_METHODES_IServiceRelationDossierProgressionElement)

void EnregistrerServiceRelationDossierProgressionElement() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationDossierProgressionElement::Table());
}

}  // namespace calvane

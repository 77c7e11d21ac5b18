/*
 * Generates the code behind IServiceInfosDemandeRemplacement from its method list and registers
 * the interface's table.
 */
#include "storage/tables/professeurs/ServiceInfosDemandeRemplacement.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInfosDemandeRemplacement,
                                        CALVANE_METHODES_IServiceInfosDemandeRemplacement)

void EnregistrerServiceInfosDemandeRemplacement() {
  // Needed before the registry can find this interface.
  TRegistreInterfacesInvocables::Enregistrer(IServiceInfosDemandeRemplacement::Table());
}

}  // namespace calvane

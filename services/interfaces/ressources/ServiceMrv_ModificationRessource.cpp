/*
 * Provides the definitions behind the interface that marks timetable changes, generated from the
 * header's list, and a function that adds its table to the registry.
 */
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceModificationRessource,
                                        CALVANE_METHODES_IServiceModificationRessource)

void EnregistrerServiceModificationRessource() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceModificationRessource::Table());
}

}  // namespace calvane

/*
 * Expands the method list of IServiceStructurePRV into the interface's implementation and hands
 * its Table() to the registry when the start-up function runs.
 */
#include "services/interfaces/previsionnel/ServiceStructurePRV.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceStructurePRV, CALVANE_METHODES_IServiceStructurePRV)

void EnregistrerServiceStructurePRV() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceStructurePRV::Table());
}

}  // namespace calvane

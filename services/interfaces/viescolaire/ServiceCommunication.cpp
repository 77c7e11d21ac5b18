/*
 * Implements IServiceCommunication from the header's method list, and enters its description in
 * the registry when the start-up function is called.
 */
#include "services/interfaces/viescolaire/ServiceCommunication.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCommunication,
                                        CALVANE_METHODES_IServiceCommunication)

void EnregistrerServiceCommunicationVieScolaire() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCommunication::Table());
}

}  // namespace calvane

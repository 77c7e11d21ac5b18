/*
 * Builds the definitions of the record-level meeting interface from the header's method list and
 * passes its table to the registry when the registration function runs.
 */
#include "services/interfaces/rencontres/ServiceRencontreDirect.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRencontreDirect,
                                        CALVANE_METHODES_IServiceRencontreDirect)

void EnregistrerServiceRencontreDirect() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRencontreDirect::Table());
}

}  // namespace calvane

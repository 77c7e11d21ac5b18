/*
 * Builds the implementation of the medical acts interface from the header's method list, and hands
 * its description to the interface registry.
 */
#include "services/interfaces/eleves/ServiceActeMedical.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceActeMedical, CALVANE_METHODES_IServiceActeMedical)

void EnregistrerServiceActeMedical() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceActeMedical::Table());
}

}  // namespace calvane

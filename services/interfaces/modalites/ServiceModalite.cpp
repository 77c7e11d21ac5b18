/*
 * Generates the invocation code of IServiceModalite from its method list and, when called, hands
 * the resulting table to the interface registry.
 */
#include "services/interfaces/modalites/ServiceModalite.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceModalite, CALVANE_METHODES_IServiceModalite)

void EnregistrerServiceModalite() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceModalite::Table());
}

}  // namespace calvane

/*
 * Generates the invocable implementation of IServiceDivisionGEP from its method list and provides
 * the function that puts its table in the registry.
 */
#include "schooldata/gep/ServiceDivisionGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDivisionGEP, CALVANE_METHODES_IServiceDivisionGEP)

void EnregistrerServiceDivisionGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceDivisionGEP::Table());
}

}  // namespace calvane

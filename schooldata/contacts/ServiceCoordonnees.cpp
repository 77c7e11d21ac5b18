#include "schooldata/contacts/ServiceCoordonnees.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCoordonnees, CALVANE_METHODES_IServiceCoordonnees)

void EnregistrerServiceCoordonnees() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCoordonnees::Table());
}

}  // namespace calvane

/*
 * Builds the invocation support for IServiceConvocationVieScolaire from the method list in its
 * header, and enters the interface's table in the registry on request at start-up.
 */
#include "services/interfaces/viescolaire/ServiceConvocationVieScolaire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceConvocationVieScolaire,
                                        CALVANE_METHODES_IServiceConvocationVieScolaire)

void EnregistrerServiceConvocationVieScolaire() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceConvocationVieScolaire::Table());
}

}  // namespace calvane

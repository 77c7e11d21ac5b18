/*
 * Turns the header's method list into the invocation support of
 * IServiceConvocationVieScolaireEvenement, then lets start-up code add the resulting table to the
 * registry through one plain function.
 */
#include "services/interfaces/viescolaire/ServiceConvocationVieScolaireEvenement.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceConvocationVieScolaireEvenement,
                                        CALVANE_METHODES_IServiceConvocationVieScolaireEvenement)

void EnregistrerServiceConvocationVieScolaireEvenement() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceConvocationVieScolaireEvenement::Table());
}

}  // namespace calvane

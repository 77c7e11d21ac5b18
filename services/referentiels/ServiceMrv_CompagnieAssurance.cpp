/*
 * Implements the invocable side of IServiceCompagnieAssurance and offers the function that enters
 * its description in the registry of invocable interfaces.
 */
#include "services/referentiels/ServiceMrv_CompagnieAssurance.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCompagnieAssurance,
                                        CALVANE_METHODES_IServiceCompagnieAssurance)

void EnregistrerServiceCompagnieAssurance() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCompagnieAssurance::Table());
}

}  // namespace calvane

/*
 * Builds the invocation support of IServiceLivretScolaire from the method list in its header and,
 * when called at start-up, hands the interface's table to the registry.
 */
#include "schooldata/notation/ServiceLivretScolaire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceLivretScolaire,
                                        CALVANE_METHODES_IServiceLivretScolaire)

void EnregistrerServiceLivretScolaire() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceLivretScolaire::Table());
}

}  // namespace calvane

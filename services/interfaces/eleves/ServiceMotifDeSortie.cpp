/*
 * Turns the header's list of leaving motives' methods into the interface's implementation, and
 * offers a start-up function that registers the resulting table.
 */
#include "services/interfaces/eleves/ServiceMotifDeSortie.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMotifDeSortie,
                                        CALVANE_METHODES_IServiceMotifDeSortie)

void EnregistrerServiceMotifDeSortie() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMotifDeSortie::Table());
}

}  // namespace calvane

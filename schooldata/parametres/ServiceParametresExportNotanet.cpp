/*
 * Builds the invocation code of the interface from the header's method list and registers its
 * table; the operations themselves are inline in the class.
 */
#include "schooldata/parametres/ServiceParametresExportNotanet.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresExportNotanet,
                                        CALVANE_METHODES_IServiceParametresExportNotanet)

void EnregistrerServiceParametresExportNotanet() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresExportNotanet::Table());
}

}  // namespace calvane

/*
 * Implements both alignment interfaces, each from its own method list in the header, and registers
 * the two tables through a single function.
 */
#include "services/interfaces/previsionnel/ServiceAlignementPrevisionnel.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAlignementPrevisionnel,
                                        CALVANE_METHODES_IServiceAlignementPrevisionnel)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAlignementMatierePrevisionnel,
                                        CALVANE_METHODES_IServiceAlignementMatierePrevisionnel)

void EnregistrerServicesAlignementPrevisionnel() {
  // Each interface has a table of its own, so registering one does not cover the other.
  TRegistreInterfacesInvocables::Enregistrer(IServiceAlignementPrevisionnel::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceAlignementMatierePrevisionnel::Table());
}

}  // namespace calvane

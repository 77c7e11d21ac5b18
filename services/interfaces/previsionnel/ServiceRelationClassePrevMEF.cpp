/*
 * Implements the interface for the curricula of a forecast class from its header's method list,
 * and offers the function that registers its table.
 */
#include "services/interfaces/previsionnel/ServiceRelationClassePrevMEF.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationClassePrevMEF,
                                        CALVANE_METHODES_IServiceRelationClassePrevMEF)

void EnregistrerServiceRelationClassePrevMEF() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationClassePrevMEF::Table());
}

}  // namespace calvane

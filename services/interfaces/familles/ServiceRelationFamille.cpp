/*
 * Produces the implementation of the sub-family membership interface from the shared method list,
 * and passes its table to the registry when start-up calls for it.
 */
#include "services/interfaces/familles/ServiceRelationFamille.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationFamille,
                                        CALVANE_METHODES_IServiceRelationFamille)

void EnregistrerServiceRelationFamille() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationFamille::Table());
}

}  // namespace calvane

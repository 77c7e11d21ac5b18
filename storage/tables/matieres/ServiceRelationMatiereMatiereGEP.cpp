/*
 * Expands the implementation of the invocable interface from its method list, and passes its table
 * to the registry when the registration function is called.
 */
#include "storage/tables/matieres/ServiceRelationMatiereMatiereGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationMatiereMatiereGEP,
                                        CALVANE_METHODES_IServiceRelationMatiereMatiereGEP)

void EnregistrerServiceRelationMatiereMatiereGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationMatiereMatiereGEP::Table());
}

}  // namespace calvane

/*
 * Expands the implementation of the sub-subject service interface from its method list, and enters
 * its table in the registry on request.
 */
#include "storage/tables/matieres/ServiceSousMatiere.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSousMatiere, CALVANE_METHODES_IServiceSousMatiere)

void EnregistrerServiceSousMatiere() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceSousMatiere::Table());
}

}  // namespace calvane

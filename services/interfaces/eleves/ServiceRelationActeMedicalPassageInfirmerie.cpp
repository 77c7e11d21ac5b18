/*
 * Generates the implementation of the interface linking visits to medical acts, and registers its
 * table so that the interface's description is known to the registry after start-up.
 */
#include "services/interfaces/eleves/ServiceRelationActeMedicalPassageInfirmerie.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(
    IServiceRelationActeMedicalPassageInfirmerie,
    CALVANE_METHODES_IServiceRelationActeMedicalPassageInfirmerie)

void EnregistrerServiceRelationActeMedicalPassageInfirmerie() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationActeMedicalPassageInfirmerie::Table());
}

}  // namespace calvane

/*
 * Turns the method list for symptoms noted at an infirmary visit into invocation code and offers
 * the interface table to the registry.
 */
#include "services/viescolaire/ServiceMrv_RelationSymptomeMedicalPassageInfirmerie.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(
    IServiceRelationSymptomeMedicalPassageInfirmerie,
    CALVANE_METHODES_IServiceRelationSymptomeMedicalPassageInfirmerie)

void EnregistrerServiceRelationSymptomeMedicalPassageInfirmerie() {
  // Registers the static description only.
  TRegistreInterfacesInvocables::Enregistrer(
      IServiceRelationSymptomeMedicalPassageInfirmerie::Table());
}

}  // namespace calvane

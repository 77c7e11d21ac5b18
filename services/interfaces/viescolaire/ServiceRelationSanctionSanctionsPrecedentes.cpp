#include "services/interfaces/viescolaire/ServiceRelationSanctionSanctionsPrecedentes.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(
    IServiceRelationSanctionSanctionsPrecedentes,
    CALVANE_METHODES_IServiceRelationSanctionSanctionsPrecedentes)

void EnregistrerServiceRelationSanctionSanctionsPrecedentes() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationSanctionSanctionsPrecedentes::Table());
}

}  // namespace calvane

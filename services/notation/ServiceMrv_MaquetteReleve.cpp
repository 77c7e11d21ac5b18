#include "services/notation/ServiceMrv_MaquetteReleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMaquetteReleve,
                                        CALVANE_METHODES_IServiceMaquetteReleve)

void EnregistrerServiceMaquetteReleve() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMaquetteReleve::Table());
}

}  // namespace calvane

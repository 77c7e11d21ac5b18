#include "services/notation/ServiceMrv_ECTSEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceECTSEleve, CALVANE_METHODES_IServiceECTSEleve)

void EnregistrerServiceECTSEleve() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceECTSEleve::Table());
}

}  // namespace calvane

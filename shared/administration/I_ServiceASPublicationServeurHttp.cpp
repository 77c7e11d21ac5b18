#include "shared/administration/I_ServiceASPublicationServeurHttp.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceASPublicationServeurHttp,
                                        CALVANE_METHODES_IServiceASPublicationServeurHttp,
                                        (GetInfos, 256))

void EnregistrerServiceASPublicationServeurHttp() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceASPublicationServeurHttp::Table());
}

}  // namespace calvane

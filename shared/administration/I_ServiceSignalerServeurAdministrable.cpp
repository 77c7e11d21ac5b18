/*
 * Implements the one-method interface by which a server announces its start, and offers the
 * function that enters its table in the registry. Registration happens only when that function is
 * called.
 */
#include "shared/administration/I_ServiceSignalerServeurAdministrable.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSignalerServeurAdministrable,
                                        CALVANE_METHODES_IServiceSignalerServeurAdministrable,
                                        (SignalerDemarrageServeur, 256))

void EnregistrerServiceSignalerServeurAdministrable() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceSignalerServeurAdministrable::Table());
}

}  // namespace calvane

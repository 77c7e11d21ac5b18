/*
 * Builds the invocation table of INotifieurSignalementServeurAdministrable and, when the
 * registration function is called, enters it in the registry of invocable interfaces, which does
 * not happen by itself.
 */
#include "admin/serveurs/I_NotifieurSignalementServeurAdministrable.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(INotifieurSignalementServeurAdministrable,
                                        CALVANE_METHODES_INotifieurSignalementServeurAdministrable,
                                        (SignalerDemarrageServeur, 256))

void EnregistrerNotifieurSignalementServeurAdministrable() {
  TRegistreInterfacesInvocables::Enregistrer(INotifieurSignalementServeurAdministrable::Table());
}

}  // namespace calvane

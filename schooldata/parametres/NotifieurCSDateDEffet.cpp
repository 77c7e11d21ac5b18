/*
 * Builds the notifier interface's description from the method list in its header, and hands it to
 * the registry of invocable interfaces when asked.
 */
#include "schooldata/parametres/NotifieurCSDateDEffet.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(INotifieurCSDateDEffet,
                                        CALVANE_METHODES_INotifieurCSDateDEffet)

void EnregistrerNotifieurCSDateDEffet() {
  TRegistreInterfacesInvocables::Enregistrer(INotifieurCSDateDEffet::Table());
}

}  // namespace calvane

#include "sessions/scolaire/I_NotifieurCSSaisieTrelvix.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(INotifieurCSSaisieTrelvix,
                                        CALVANE_METHODES_INotifieurCSSaisieTrelvix)

void EnregistrerNotifieurCSSaisieTrelvix() {
  TRegistreInterfacesInvocables::Enregistrer(INotifieurCSSaisieTrelvix::Table());
}

}  // namespace calvane

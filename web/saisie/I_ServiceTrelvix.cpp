#include "web/saisie/I_ServiceTrelvix.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "sessions/scolaire/I_NotifieurCSSaisieTrelvix.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceTrelvix, CALVANE_METHODES_IServiceTrelvix)

void EnregistrerServiceTrelvix() {
  EnregistrerDictionnaireFlux();
  TRegistreInterfacesInvocables::Enregistrer(IServiceTrelvix::Table());
  // The answers to the entries come back through it.
  EnregistrerNotifieurCSSaisieTrelvix();
}

}  // namespace calvane

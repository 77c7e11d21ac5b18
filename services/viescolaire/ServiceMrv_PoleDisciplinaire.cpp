/*
 * Turns the subject poles' method list into invocation code and offers the resulting interface
 * table to the registry of invocable interfaces.
 */
#include "services/viescolaire/ServiceMrv_PoleDisciplinaire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePoleDisciplinaire,
                                        CALVANE_METHODES_IServicePoleDisciplinaire)

void EnregistrerServicePoleDisciplinaire() {
  // Needs no service instance.
  TRegistreInterfacesInvocables::Enregistrer(IServicePoleDisciplinaire::Table());
}

}  // namespace calvane

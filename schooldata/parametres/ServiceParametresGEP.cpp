/*
 * Generates the interface's invocation code from the header's method list and registers the
 * resulting table; the setters stay inline in the class.
 */
#include "schooldata/parametres/ServiceParametresGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresGEP,
                                        CALVANE_METHODES_IServiceParametresGEP)

void EnregistrerServiceParametresGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresGEP::Table());
}

}  // namespace calvane

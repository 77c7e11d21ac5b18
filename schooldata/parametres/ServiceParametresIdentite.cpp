/*
 * Turns the header's method list into the interface's invocation code and registers its table; the
 * image setters are inline in the class.
 */
#include "schooldata/parametres/ServiceParametresIdentite.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresIdentite,
                                        CALVANE_METHODES_IServiceParametresIdentite)

void EnregistrerServiceParametresIdentite() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresIdentite::Table());
}

}  // namespace calvane

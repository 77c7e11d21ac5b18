/*
 * Builds the method table of the operations on the base's properties from their list; it has to be
 * registered before proxies or skeletons are made from it.
 */
#include "schooldata/parametres/ServiceParametresPropriete.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresPropriete,
                                        CALVANE_METHODES_IServiceParametresPropriete)

void EnregistrerServiceParametresPropriete() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresPropriete::Table());
}

}  // namespace calvane

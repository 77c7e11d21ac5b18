/*
 * Builds the method table of the two week-label operations from their list; registering that table
 * has to come before proxies or skeletons are made from it.
 */
#include "schooldata/parametres/ServiceParametresLibelle.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresLibelle,
                                        CALVANE_METHODES_IServiceParametresLibelle)

void EnregistrerServiceParametresLibelle() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresLibelle::Table());
}

}  // namespace calvane

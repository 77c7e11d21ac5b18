/*
 * Builds the method table of the two lunch-gap operations from their list; it must be registered
 * before proxies or skeletons are made from it.
 */
#include "schooldata/parametres/ServiceParametresStatistiques.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresStatistiques,
                                        CALVANE_METHODES_IServiceParametresStatistiques)

void EnregistrerServiceParametresStatistiques() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresStatistiques::Table());
}

}  // namespace calvane

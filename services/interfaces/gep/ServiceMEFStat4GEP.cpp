/*
 * Derives the implementation of the statistical groups' interface from its method list, and makes
 * its table available to the registry at start-up.
 */
#include "services/interfaces/gep/ServiceMEFStat4GEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMEFStat4GEP, CALVANE_METHODES_IServiceMEFStat4GEP)

void EnregistrerServiceMEFStat4GEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMEFStat4GEP::Table());
}

}  // namespace calvane

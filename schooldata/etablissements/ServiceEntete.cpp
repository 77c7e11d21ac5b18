/*
 * Builds and registers the method tables of both letterhead services; IServiceEntete is given the
 * complete list, so that its table covers the inherited methods as well as its own.
 */
#include "schooldata/etablissements/ServiceEntete.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEnteteCP, CALVANE_METHODES_IServiceEnteteCP)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEntete, CALVANE_METHODES_COMPLETES_IServiceEntete)

void EnregistrerServicesEntete() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceEnteteCP::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceEntete::Table());
}

}  // namespace calvane

#include "services/entreprises/ServiceMrv_Entreprise.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEntreprise, CALVANE_METHODES_IServiceEntreprise)

void EnregistrerServiceEntreprise() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceEntreprise::Table());
}

}  // namespace calvane

#include "schooldata/parametres/ServiceParametresBrevet.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresBrevet,
                                        CALVANE_METHODES_IServiceParametresBrevet)

void EnregistrerServiceParametresBrevet() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresBrevet::Table());
}

}  // namespace calvane

/*
 * Implements IServiceMatiereGEP from the header's method list, and offers its table to the
 * registry through the registration function.
 */
#include "services/interfaces/matieres/ServiceMatiereGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMatiereGEP, CALVANE_METHODES_IServiceMatiereGEP)

void EnregistrerServiceMatiereGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMatiereGEP::Table());
}

}  // namespace calvane

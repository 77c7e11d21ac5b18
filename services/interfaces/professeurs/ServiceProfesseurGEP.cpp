/*
 * Generates the implementation of IServiceProfesseurGEP from its method list and, when called at
 * start-up, enters the interface's Table() in the registry.
 */
#include "services/interfaces/professeurs/ServiceProfesseurGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceProfesseurGEP,
                                        CALVANE_METHODES_IServiceProfesseurGEP)

void EnregistrerServiceProfesseurGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceProfesseurGEP::Table());
}

}  // namespace calvane
